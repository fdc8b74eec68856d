/*
 * Base of the floating tile palettes: it builds the frame and tile buttons, keeps each button and
 * its full picture keyed by command number, and passes a clicked tile to the Information box.
 * Subclasses lay out with whiteBox, makeFrame and addTileButton, then answer clicks in
 * buttonClicked. A button shows only the middle of its picture, but buttonPicture returns the
 * whole picture as loaded. Closing the window unchecks the Show-menu action given at construction,
 * when there is one.
 */
#include "tiles/PaletteForm.h"

#include "canvas/frmInfo.h"
#include "shell/AppState.h"
#include "shell/MDIForm1.h"
#include "shell/ShowMenuPopup.h"
#include "shell/Twips.h"
#include "shell/UserDialogs.h"
#include "shell/WaitCursor.h"
#include "tileset/PictureFile.h"
#include "tileset/TileSetImage.h"

#include <QAction>
#include <QGroupBox>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>

using namespace vellum;

PaletteForm::PaletteForm(const char* name, QAction* menuItem)
    : Form(Kind::MdiChild), m_menuItem(menuItem) {
    setObjectName(QString::fromLatin1(name));
    setCaption(QString());
}

void PaletteForm::makeFrame(QWidget* parent, const QString& caption, const QRect& geometry) {
    Frame1 = new QGroupBox(caption, parent);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(geometry);
    popUpShowMenuOver(Frame1);
}

QToolButton* PaletteForm::addTileButton(QWidget* parent, int command, int column, int row,
                                        const QString& tip, const QImage& picture) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("Command%1").arg(command));
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    // Buttons are 41 pixels square on a 40-pixel pitch, so neighbours share a pixel; column 2, row
    // 1 sits at (88, 56).
    b->setGeometry(8 + 40 * column, 16 + 40 * row, 41, 41);
    connect(b, &QToolButton::clicked, this, [this, command] { buttonClicked(command); });
    keepOtherMouseButtonsOn(b);
    // The button must be in the map before setButtonPicture, which looks it up to size the face; a
    // repeated command number replaces the earlier button.
    m_buttons.insert(command, b);
    setButtonPicture(command, picture);
    return b;
}

void PaletteForm::setButtonPicture(int command, const QImage& picture) {
    // The full picture is kept even though the face shows less of it.
    m_pictures.insert(command, picture);
    QToolButton* b = m_buttons.value(command);
    // The face is the inside of the button's 3-pixel border.
    const QImage face = tileset::middleOf(picture, b->size() - QSize(6, 6));
    b->setIconSize(face.size());
    b->setIcon(QPixmap::fromImage(face));
}

QWidget* PaletteForm::whiteBox(QWidget* parent, const QRect& geometry) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("Picture1"));
    box->setGeometry(geometry);
    box->setAutoFillBackground(true);
    QPalette white = box->palette();
    white.setColor(QPalette::Window, white.color(QPalette::Base));
    box->setPalette(white);
    return box;
}

QImage PaletteForm::buttonPicture(int command) const {
    // An unknown command gives a null image, and button() gives nullptr.
    return m_pictures.value(command);
}
QToolButton* PaletteForm::button(int command) const {
    return m_buttons.value(command);
}

void PaletteForm::selectTile(const QImage& picture, const QString& statusMode) {
    frmInfo* info = frmInfo::ensureLoaded();
    if (!picture.isNull())
        info->setCurrentTile(picture);
    app().toolKind = QStringLiteral("TileSet");
    if (!statusMode.isEmpty())
        mainForm()->setStatusMode(statusMode);
}

void PaletteForm::placeAtLeftEdge(int designTop) {
    // border is the height the frame adds to the client area; the window moves to designTop less
    // that, never above 0, and Move takes twips.
    const int border = frame()->height() - height();
    Move(5, toTwips(std::max(0, designTop - border)));
}

std::optional<QImage> PaletteForm::choosePicture(const QString& filter) {
    const std::optional<QString> path = dialogs().openFileName({filter, QString(), 1, false});
    if (!path)
        return std::nullopt;
    WaitCursor wait;
    const tileset::PictureRead read = tileset::readPicture(*path);
    if (!read.ok())
        return std::nullopt;
    // Converted to 32-bit RGB, so any alpha channel is not kept.
    return read.image.convertToFormat(QImage::Format_RGB32);
}

void PaletteForm::placeClientAt(int left, int top) {
    // side is half the extra frame width, and above is the extra height less a bottom border of
    // the same size. Frame 150 x 190 around a 140 x 170 client gives side 5 and above 15, so
    // placeClientAt(3, 21) moves the frame to (0, 6).
    const int side = (frame()->width() - width()) / 2;
    const int above = frame()->height() - height() - side;
    frame()->move(std::max(0, left - side), std::max(0, top - above));
}

bool PaletteForm::Form_QueryUnload(UnloadMode) {
    // Returning true lets the close go ahead.
    if (m_menuItem)
        m_menuItem->setChecked(false);
    return true;
}
