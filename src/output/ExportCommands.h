#pragma once

namespace vellum {

// File > Export > "BitMap": the active layout window's whole canvas, copied
// into the picture store's export box, saved as a bitmap under the name
// chosen in the save dialog. A cancel does nothing; a failed write is shown.
void exportBitmap();

// File > Export > "Microsoft Word": the open scenario as a rich-text
// document under the name chosen in the save dialog. A scenario file that
// cannot be read, or a document that cannot be written, is shown.
void exportDocument();

} // namespace vellum
