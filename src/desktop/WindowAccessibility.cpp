#include "desktop/WindowAccessibility.h"

#include <QAccessibleWidget>
#include <QMdiSubWindow>
#include <QWidget>

namespace desktop {

namespace {

// A child window inside the main window's work area. Qt names it by its
// title only; a window shown without a caption (a tile palette) is named by
// the accessible name of what it holds instead, so that a screen reader can
// still tell it from the others.
class SubWindowInterface : public QAccessibleWidget {
public:
    explicit SubWindowInterface(QMdiSubWindow* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text type) const override {
        if (type != QAccessible::Name)
            return QAccessibleWidget::text(type);
        const auto* window = static_cast<const QMdiSubWindow*>(widget());
        QString title = window->windowTitle();
        title.remove(QLatin1String("[*]"));
        if (title.isEmpty() && window->widget())
            title = window->widget()->accessibleName();
        return title;
    }
};

} // namespace

// Qt presents a plain widget as a client area, which a screen reader
// announces as a filler pane: for a top-level window that hides the window
// and its caption. Only plain widgets reach this factory with the class name
// "QWidget"; Qt's own windows (menus, pop-ups, dialogs) are matched earlier
// by their own classes, and pop-ups and tool tips are not windows to the user.
QAccessibleInterface* windowAccessibleInterface(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QMdiSubWindow"))
        return new SubWindowInterface(static_cast<QMdiSubWindow*>(widget));
    if (className != QLatin1String("QWidget"))
        return nullptr;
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
