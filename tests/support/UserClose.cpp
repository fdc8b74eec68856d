#include "UserClose.h"

#include "shell/Form.h"

#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QWindow>

namespace user_close {

namespace {

// Where the style draws the close button of a sub-window's title bar; the
// same option the sub-window paints its title bar from.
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

} // namespace

bool clickCloseButton(vellum::Form* form) {
    QMdiSubWindow* sub = form->subWindow();
    if (!sub) {
        QWindow* window = form->windowHandle();
        if (!window)
            return false;
        window->close();
        return true;
    }
    const QRect button = closeButtonRect(sub);
    if (!button.isValid())
        return false;
    const QPoint at = button.center();
    QTest::mouseMove(sub, at);
    QTest::mousePress(sub, Qt::LeftButton, {}, at);
    QTest::mouseRelease(sub, Qt::LeftButton, {}, at);
    return true;
}

void pressCtrlF4(vellum::Form* form) {
    QWidget* target = form->frame();
    if (QWidget* focus = target->focusWidget())
        target = focus;
    QTest::keyClick(target, Qt::Key_F4, Qt::ControlModifier);
}

} // namespace user_close
