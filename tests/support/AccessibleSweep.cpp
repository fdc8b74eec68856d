/*
 * Reads a window's widgets through Qt's accessibility interfaces, the same ones assistive
 * technology uses. unnamedControls walks the tree from the window with collect, which keeps
 * children that are shown, skips Qt's own qt_ parts, and lists each control that isControl accepts
 * but that has a blank Name, formatted by describe. reachFromApplication searches depth-first from
 * the application's interface for the one whose object is the widget.
 */
#include "AccessibleSweep.h"

#include <QAccessibleInterface>
#include <QApplication>
#include <QMetaEnum>
#include <QWidget>

namespace accessible_sweep {

namespace {

// Roles a user operates or looks at directly and so need a name of their own; labels and
// containers are left out because they are named by their text or contents.
bool isControl(const QAccessibleInterface* iface) {
    switch (iface->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::ProgressBar:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Graphic:
    case QAccessible::Canvas:
    case QAccessible::Link:
        return true;
    case QAccessible::Client:
        // A widget of our own that holds no other: a picture box, a swatch.
        return iface->childCount() == 0;
    default:
        return false;
    }
}

// Shown to the user: visible within the window (the window itself may not
// be on screen in a test).
bool shown(const QAccessibleInterface* iface, const QWidget* window) {
    // isVisibleTo measures against the window, so the children of a test window that is never put
    // on screen still count; items that are not widgets fall back to their invisible state.
    if (const auto* widget = qobject_cast<const QWidget*>(iface->object()))
        return widget == window || widget->isVisibleTo(window);
    return !iface->state().invisible;
}

// Uses the object name, else the class name, else "item" when no object is behind the interface.
QString describe(const QAccessibleInterface* iface) {
    const QObject* object = iface->object();
    const QString name =
        object && !object->objectName().isEmpty()
            ? object->objectName()
            : QString::fromLatin1(object ? object->metaObject()->className() : "item");
    return QStringLiteral("%1 (%2)").arg(name, roleName(iface->role()));
}

// A child that is not shown is skipped with all its descendants, since the recursion comes after
// that test; unnamed controls and qt_ parts are still descended into.
void collect(QAccessibleInterface* iface, const QWidget* window, QStringList& unnamed) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || !shown(child, window))
            continue;
        // Qt's own parts of a control (a scroll area's viewport) are named
        // by the control.
        const QObject* object = child->object();
        const bool part = object && object->objectName().startsWith(QLatin1String("qt_"));
        if (!part && isControl(child) && child->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << describe(child);
        collect(child, window, unnamed);
    }
}

// Depth-first, returning the first match; below depth 40 the search gives up on that branch and
// returns null.
QAccessibleInterface* find(QAccessibleInterface* iface, const QObject* target, int depth) {
    if (iface->object() == target)
        return iface;
    if (depth > 40)
        return nullptr;
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface* child = iface->child(i))
            if (QAccessibleInterface* found = find(child, target, depth + 1))
                return found;
    }
    return nullptr;
}

} // namespace

// Empty when the window has no accessibility interface.
QStringList unnamedControls(QWidget* window) {
    QStringList unnamed;
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window))
        collect(iface, window, unnamed);
    return unnamed;
}

QAccessibleInterface* reachFromApplication(QWidget* widget) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(qApp);
    return root ? find(root, widget, 0) : nullptr;
}

// The key of the Role enum, e.g. PushButton gives "PushButton"; a value with no key gives a null
// string.
QString roleName(QAccessible::Role role) {
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

} // namespace accessible_sweep
