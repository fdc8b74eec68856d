/*
 * Two event filters, each a child of the widget it watches so that it is destroyed with it. One
 * turns a right-button release over an area into the main form's menu popup. The other keeps mouse
 * buttons other than the left one from reaching a button.
 */
#include "shell/ShowMenuPopup.h"

#include "shell/MDIForm1.h"

#include <QMouseEvent>
#include <QWidget>

namespace vellum {

namespace {

class ShowMenuPopup : public QObject {
public:
    ShowMenuPopup(QWidget* area, bool onlyOnItself)
        : QObject(area), m_area(area), m_onlyOnItself(onlyOnItself) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_area || event->type() != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton)
            return false;
        // childAt works in the area's own coordinates. A hit means the release reached the area
        // only after a child left it unhandled, so the release is passed on.
        if (m_onlyOnItself && m_area->childAt(mouse->position().toPoint()))
            return false;
        mainForm()->popupShowMenu();
        return true;
    }

private:
    QWidget* m_area;
    bool m_onlyOnItself;
};

class LeftButtonOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // Returning true swallows the event, so a right or middle press neither clicks the
            // button nor travels up to its parent; left-button events pass through.
            return static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
        default:
            return false;
        }
    }
};

} // namespace

void keepOtherMouseButtonsOn(QWidget* button) {
    button->installEventFilter(new LeftButtonOnly(button));
}

void popUpShowMenuOver(QWidget* area, bool onlyOnItself) {
    area->installEventFilter(new ShowMenuPopup(area, onlyOnItself));
}

} // namespace vellum
