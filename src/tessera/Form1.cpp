#include "tessera/Form1.h"

#include "tessera/Dialogs.h"
#include "tessera/TileSetFiles.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <utility>

namespace {

const QString kTileSetFilter = QStringLiteral("Vellum Tiles (*.vts)|*.vts|*.*");
const QString kBitmapFilter = QStringLiteral("Bitmap (*.bmp)|*.bmp|All Files (*.*)|*.*");
constexpr int kButtonSize = 41;
// What a button face shows of its picture: the inside of its border.
constexpr QSize kFace(35, 35);

// The hourglass while a file is read or written.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// A small tile set: three columns of tiles on a frame.
QIcon programIcon() {
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    const QColor tiles[] = {QColor(150, 150, 150), QColor(70, 110, 160), QColor(170, 120, 60)};
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            p.fillRect(2 + 10 * column, 2 + 10 * row, 8, 8, tiles[(column + row) % 3]);
    return QIcon(QPixmap::fromImage(icon));
}

void showMessage(const QString& text, bool warning) {
    tessera::dialogs().message({text, tessera::programTitle(), warning});
}

} // namespace

Form1::Form1() {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString());
    setWindowIcon(programIcon());
    setFixedSize(137, 426);
    PictureImage.setBackColor(palette().color(QPalette::Button));

    Label1 = new QLabel(QStringLiteral("Untitled"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 8, 97, 17);

    Frame1 = new QGroupBox(QStringLiteral("Tessera"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(0, 32, 137, 345);
    const QImage blank = tessera::blankSlotTile();
    for (int slot = 1; slot <= tileset::SlotCount; ++slot) {
        auto* button = new QToolButton(Frame1);
        button->setObjectName(QStringLiteral("Command%1").arg(tileset::buttonForSlot(slot)));
        button->setAccessibleName(QStringLiteral("Tile slot %1").arg(slot));
        const QPoint cell = tileset::cellOrigin(slot) / tileset::CellSize;
        button->setGeometry(8 + 40 * cell.x(), 16 + 40 * cell.y(), kButtonSize, kButtonSize);
        connect(button, &QToolButton::clicked, this, [this, slot] { slotButton_Click(slot); });
        m_buttons[std::size_t(slot - 1)] = button;
        setSlotPicture(slot, blank);
    }

    auto makeButton = [this](const char* name, const QString& caption, int top) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(0, top, 137, 17);
        return button;
    };
    Command1 = makeButton("Command1", QStringLiteral("OPEN"), 376);
    Command2 = makeButton("Command2", QStringLiteral("SAVE"), 392);
    Command3 = makeButton("Command3", QStringLiteral("EXIT"), 408);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
}

QToolButton* Form1::slotButton(int slot) const {
    return m_buttons.at(std::size_t(slot - 1));
}

QImage Form1::slotPicture(int slot) const {
    return m_pictures.at(std::size_t(slot - 1));
}

void Form1::setSlotPicture(int slot, const QImage& picture) {
    m_pictures[std::size_t(slot - 1)] = picture;
    // The slot keeps the whole picture; its face shows the middle.
    const QImage face = tileset::middleOf(picture, kFace);
    QToolButton* button = slotButton(slot);
    button->setIconSize(face.size());
    button->setIcon(QPixmap::fromImage(face));
}

void Form1::Form_Load() {
    const QSize area = screen()->geometry().size();
    const QSize window = frameGeometry().size();
    move((area.width() - window.width()) / 2, (area.height() - window.height()) / 2);
}

void Form1::slotButton_Click(int slot) {
    const std::optional<QString> path = tessera::dialogs().openFileName({kBitmapFilter, {}});
    if (!path)
        return;
    const tessera::SlotLoad loaded = tessera::loadSlotPicture(*path);
    if (!loaded.ok()) {
        showMessage(loaded.message, false);
        return;
    }
    setSlotPicture(slot, loaded.picture);
}

// OPEN: the picture becomes the surface's background (and gives it its size)
// and its cells fill the slots in visiting order. A file that cannot be read
// changes nothing.
void Form1::Command1_Click() {
    const std::optional<QString> path = tessera::dialogs().openFileName({kTileSetFilter, {}});
    if (!path)
        return;
    tessera::TileSetLoad loaded;
    {
        WaitCursor wait;
        loaded = tessera::loadTileSet(*path);
    }
    if (loaded.ok()) {
        Label1->setText(*path);
        Label1->setToolTip(*path);
        PictureImage.setBackgroundPicture(loaded.picture);
        for (const tileset::Cell& cell : loaded.cells)
            setSlotPicture(cell.slot, cell.picture);
    }
    if (!loaded.message.isEmpty())
        showMessage(loaded.message, !loaded.ok());
}

// SAVE: the slots are composed over the surface (the last opened picture, if
// any) and written as a bitmap. A failed write is reported and leaves the
// label as it was.
void Form1::Command2_Click() {
    const QImage composed = PictureImage.compose(m_pictures);
    const std::optional<QString> path =
        tessera::dialogs().saveFileName({kTileSetFilter, {}, false});
    if (!path)
        return;
    QString failure;
    {
        WaitCursor wait;
        failure = tessera::saveTileSet(composed, *path);
    }
    if (!failure.isEmpty()) {
        showMessage(failure, true);
        return;
    }
    Label1->setText(*path);
    Label1->setToolTip(*path);
}

void Form1::Command3_Click() {
    close();
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!std::exchange(m_loaded, true))
        Form_Load();
}

// Closing the window ends the program at once; unsaved slots are lost.
void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::quit();
}
