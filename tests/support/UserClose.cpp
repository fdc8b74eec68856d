#include "UserClose.h"

#include "TestFixtures.h"

#include "shell/Form.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QWindow>

namespace user_close {

namespace {

// Where the style puts the close button of a sub-window's title bar, from
// the same option the sub-window paints its title bar with. Invalid when the
// title bar has no close button.
QRect closeButtonRect(QMdiSubWindow* sub) {
    QStyleOptionTitleBar option;
    option.initFrom(sub);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = sub->windowFlags();
    option.titleBarState = sub->windowState();
    option.text = sub->windowTitle();
    const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub);
    option.rect = QRect(0, 0, sub->width(), height);
    return sub->style()->subControlRect(QStyle::CC_TitleBar, &option,
                                        QStyle::SC_TitleBarCloseButton, sub);
}

bool gone(const QPointer<vellum::Form>& form) {
    settle();
    return !form || !form->isLoaded();
}

} // namespace

bool hasCloseButton(vellum::Form* form) {
    if (QMdiSubWindow* sub = form->subWindow())
        return closeButtonRect(sub).isValid();
    return form->windowFlags().testFlag(Qt::WindowCloseButtonHint);
}

bool clickCloseButton(vellum::Form* form) {
    QPointer<vellum::Form> guard(form);
    if (QMdiSubWindow* sub = form->subWindow()) {
        const QRect button = closeButtonRect(sub);
        if (!button.isValid()) {
            qWarning("%s has no close button", qPrintable(form->objectName()));
            return false;
        }
        // The user brings a window that others cover to the front before
        // reaching for its close button.
        sub->raise();
        const QPoint at = button.center();
        // The pointer comes to the button from elsewhere: a move to where
        // the pointer already is would not count as one.
        QTest::mouseMove(sub, QPoint(sub->width() / 2, sub->height() / 2));
        QTest::mouseMove(sub, at);
        QTest::mousePress(sub, Qt::LeftButton, {}, at);
        QTest::mouseRelease(sub, Qt::LeftButton, {}, at);
    } else if (QWindow* window = form->windowHandle()) {
        window->close();
    }
    return gone(guard);
}

bool pressCtrlF4(vellum::Form* form) {
    QPointer<vellum::Form> guard(form);
    // Ctrl+F4 closes the active child: the user clicks the window first.
    if (QMdiSubWindow* sub = form->subWindow(); sub && sub->mdiArea()) {
        QTest::mouseClick(sub, Qt::LeftButton, {}, QPoint(sub->width() / 3, 6));
        settle();
    }
    // The keys go where the keyboard focus is, which a click on a canvas or
    // a title bar does not move into the window.
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = form->frame()->window();
    QTest::keyClick(target, Qt::Key_F4, Qt::ControlModifier);
    return gone(guard);
}

bool close(vellum::Form* form, How how) {
    return how == How::CloseButton ? clickCloseButton(form) : pressCtrlF4(form);
}

} // namespace user_close
