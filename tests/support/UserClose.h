#pragma once

#include <QMetaType>

namespace vellum {
class Form;
}

// Closing windows the way a user does, through real events: a click on the
// close button of a child window's title bar, Ctrl+F4 with the focus in the
// child, or the window system's close request for a top-level window.
namespace user_close {

enum class How { CloseButton, CtrlF4 };

// Whether the window's title bar shows a close button.
bool hasCloseButton(vellum::Form* form);
// Clicks the close button (mouse move, press and release where the style
// puts it), or asks a top-level window to close as the window manager does.
// Lets the queued events run; returns whether the window is unloaded.
bool clickCloseButton(vellum::Form* form);
// Presses Ctrl+F4 with the focus inside the child window; returns whether
// the window is unloaded.
bool pressCtrlF4(vellum::Form* form);
bool close(vellum::Form* form, How how);

} // namespace user_close

Q_DECLARE_METATYPE(user_close::How)
