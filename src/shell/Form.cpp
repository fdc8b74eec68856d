#include "shell/Form.h"

#include "shell/Forms.h"
#include "shell/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>

namespace vellum {

namespace {

// A fixed border has a title bar with a close button and nothing else. An
// MDI sub-window shows its close button, and takes Ctrl+F4, only when it has
// a system menu; that menu offers just Close and Move, since the windows are
// fixed in size and cannot be minimised or maximised.
Qt::WindowFlags frameFlags(Form::Border border, bool child) {
    Qt::WindowFlags flags = child ? Qt::SubWindow : Qt::Window;
    if (border == Form::Border::None)
        return flags | Qt::FramelessWindowHint;
    return flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

} // namespace

Form::Form(Kind kind, Border border) : QWidget(nullptr), m_kind(kind), m_border(border) {
    if (kind == Kind::TopLevel)
        setWindowFlags(frameFlags(border, false));
}

Form::~Form() = default;

QWidget* Form::frame() const {
    if (m_subWindow)
        return m_subWindow.data();
    return const_cast<Form*>(this);
}

void Form::attachToMdiArea() {
    QMdiArea* area = Forms::mdiArea();
    if (!area) {
        setWindowFlags(frameFlags(m_border, false));
        return;
    }
    m_subWindow = area->addSubWindow(this, frameFlags(m_border, true));
    m_subWindow->setOption(QMdiSubWindow::RubberBandResize, false);
    // The frame's own Ctrl+F4 closes the active child; the window menu keeps
    // its Close entry without a second, competing shortcut.
    if (QMenu* menu = m_subWindow->systemMenu())
        for (QAction* action : menu->actions())
            if (action->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+F4"))))
                action->setShortcuts({});
    // Windows that do not place themselves cascade from the top-left corner
    // of the frame.
    m_subWindow->move(Forms::nextCascadePlace());
    m_subWindow->hide();
}

void Form::setClientSize(int width, int height) {
    setFixedSize(width, height);
    if (m_subWindow) {
        m_subWindow->setMinimumSize(0, 0);
        m_subWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_subWindow->adjustSize();
        m_subWindow->setFixedSize(m_subWindow->sizeHint());
    }
}

namespace {

// The bottom-right corner of the visible controls, in the form's
// coordinates. Group boxes are containers and count by what they hold;
// every other widget is a control.
QPoint controlsExtent(const QWidget* form, const QWidget* parent) {
    QPoint extent;
    for (const QObject* child : parent->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (!widget || widget->isWindow() || !widget->isVisibleTo(form))
            continue;
        QPoint corner;
        if (qobject_cast<const QGroupBox*>(widget))
            corner = controlsExtent(form, widget);
        else
            corner = widget->mapTo(form, QPoint(widget->width(), widget->height()));
        extent.setX(std::max(extent.x(), corner.x()));
        extent.setY(std::max(extent.y(), corner.y()));
    }
    return extent;
}

} // namespace

void Form::setOuterSize(int width, int height) {
    if (!m_subWindow) {
        setClientSize(width, height);
        return;
    }
    const QMargins frame = m_subWindow->contentsMargins();
    const QPoint needed = controlsExtent(this, this);
    setClientSize(std::max(width - frame.left() - frame.right(), needed.x()),
                  std::max(height - frame.top() - frame.bottom(), needed.y()));
}

void Form::setCaption(const QString& text) {
    setWindowTitle(text);
}

void Form::Show() {
    QWidget* f = frame();
    Forms::ShowScope scope;
    f->show();
    f->raise();
    if (m_subWindow) {
        if (QMdiArea* area = m_subWindow->mdiArea()) {
            // A child window brings the main window up with it.
            if (QWidget* main = area->window(); main && main->isHidden())
                main->showMaximized();
            Forms::ShowScope scope;
            area->setActiveSubWindow(m_subWindow);
        }
        Forms::activateLater(m_subWindow);
    } else {
        activateWindow();
    }
}

void Form::Hide() {
    frame()->hide();
}

bool Form::isShown() const {
    return !frame()->isHidden();
}

bool Form::Unload() {
    if (!isLoaded())
        return true;
    if (!Form_QueryUnload(UnloadMode::Code))
        return false;
    finishUnload();
    return true;
}

void Form::finishUnload() {
    Form_Unload();
    m_unloaded = true;
    Forms::forget(this);
    QWidget* f = frame();
    m_inClose = true;
    f->hide();
    f->deleteLater();
}

void Form::closeEvent(QCloseEvent* event) {
    if (m_inClose || !isLoaded()) {
        event->accept();
        return;
    }
    if (m_closeLocked || !Form_QueryUnload(UnloadMode::User)) {
        event->ignore();
        return;
    }
    event->accept();
    finishUnload();
}

void Form::runLoad() {
    m_loaded = true;
    Form_Load();
}

void Form::Move(int left, int top) {
    frame()->move(toPixels(left), toPixels(top));
}

void Form::MoveLeft(int left) {
    frame()->move(toPixels(left), frame()->y());
}

int Form::leftTwips() const {
    return toTwips(frame()->x());
}
int Form::topTwips() const {
    return toTwips(frame()->y());
}

int Form::widthTwips() const {
    const QWidget* f = frame();
    return toTwips(m_subWindow ? f->width() : f->frameGeometry().width());
}

int Form::heightTwips() const {
    const QWidget* f = frame();
    return toTwips(m_subWindow ? f->height() : f->frameGeometry().height());
}

void Form::placeOnScreen(int topDivisor) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    Move(placedOffset(toTwips(size.width()), widthTwips(), 2),
         placedOffset(toTwips(size.height()), heightTwips(), topDivisor));
}

} // namespace vellum
