#include "desktop/WindowAccessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace desktop {

// Qt presents a plain widget as a client area, which a screen reader
// announces as a filler pane: for a top-level window that hides the window
// and its caption. Only plain widgets reach this factory with the class name
// "QWidget"; Qt's own windows (menus, pop-ups, dialogs) are matched earlier
// by their own classes, and pop-ups and tool tips are not windows to the user.
QAccessibleInterface* windowAccessibleInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow())
        return nullptr;
    switch (widget->windowType()) {
    case Qt::Window:
        return new QAccessibleWidget(widget, QAccessible::Window);
    case Qt::Dialog:
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    default:
        return nullptr;
    }
}

} // namespace desktop
