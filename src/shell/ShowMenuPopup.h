#pragma once

class QWidget;

namespace vellum {

// Pops the main window's Show menu up at the pointer whenever the right
// button is released over `area`. With `onlyOnItself`, a release that one of
// the area's children left unhandled, and that travelled up to it, does not
// count (the empty workspace of the main window).
void popUpShowMenuOver(QWidget* area, bool onlyOnItself = false);

// Presses and releases of other buttons than the left one stay with the
// button: they neither click it nor travel up to a frame that pops up the
// Show menu.
void keepOtherMouseButtonsOn(QWidget* button);

} // namespace vellum
