#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace desktop {

// The accessibility factory behind installWindowAccessibility(): a window
// whose class derives from QWidget directly is given the role of a window
// (or of a dialog), as QMainWindow and QDialog give theirs, and a child
// window of a work area without a caption is named by what it holds;
// everything else is left to Qt.
QAccessibleInterface* windowAccessibleInterface(const QString& className, QObject* object);

} // namespace desktop
