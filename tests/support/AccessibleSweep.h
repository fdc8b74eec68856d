#pragma once

#include <QAccessible>
#include <QStringList>

class QWidget;

// What a screen reader finds in a window, read through Qt's accessibility
// interfaces (the same ones the AT-SPI bridge serves).
namespace accessible_sweep {

// The controls of `window` that the user can see but a screen reader cannot
// name: buttons, boxes, lists, pictures and custom controls without a
// caption, a label or a tool tip. Labels are named by their text, the items
// of lists by theirs, and containers by what they hold, so they are not
// counted. Each is given as "objectName (Role)".
QStringList unnamedControls(QWidget* window);

// The interface of `widget` as assistive technology reaches it from the
// application, walking down from the top; null when it is not reachable.
QAccessibleInterface* reachFromApplication(QWidget* widget);

QString roleName(QAccessible::Role role);

} // namespace accessible_sweep
