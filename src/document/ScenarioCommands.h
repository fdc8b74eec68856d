#pragma once

class QString;

namespace vellum {

// File > "New", "Open" and "Save" of the main window.
void fileNew();
void fileOpen();
// File > Open of the scenario at `path` without the file dialog (a file given
// on the command line). A file that cannot be read, or holds no scenario
// header, is reported in a message box; nothing is opened then.
void fileOpenPath(const QString& path);
void fileSave();

} // namespace vellum
