#pragma once

namespace vellum {
class Form;
}

// Closing windows the way a user does, through real events: a click on the
// close button of a child window's title bar, Ctrl+F4 on the active child,
// or the window system's close request for a top-level window.
namespace user_close {

// Clicks the title bar's close button of a child window (mouse move, press
// and release where the style puts the button), or asks a top-level window
// to close as the window manager does. Returns false when no close button
// was found.
bool clickCloseButton(vellum::Form* form);
// Presses Ctrl+F4 with the focus inside the child window.
void pressCtrlF4(vellum::Form* form);

} // namespace user_close
