/*
 * "Import Tile Set" palette: 24 buttons placed like the cells of a tile-set image, all near-white
 * at first. LOAD cuts a chosen tile-set image into cells and gives each cell's picture to its
 * slot's button; a click passes the button's full picture to the Information box through
 * PaletteForm.
 */
#include "tiles/frmImport.h"

#include "shell/Controls.h"
#include "tileset/TileSetImage.h"

#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

using namespace vellum;

namespace {
// Every button's picture until a tile set is loaded.
QImage nearWhiteTile() {
    QImage tile(tileset::CellSize, tileset::CellSize, QImage::Format_RGB32);
    tile.fill(QColor(253, 252, 252));
    return tile;
}
} // namespace

frmImport::frmImport() : PaletteForm("frmImport", nullptr) {
    Picture1 = whiteBox(this, {0, 0, 137, 345});
    Frame1 =
        controls::groupBox(Picture1, "Frame1", QStringLiteral("Import Tile Set"), {0, 0, 137, 345});
    const QImage start = nearWhiteTile();
    for (int slot = 1; slot <= tileset::SlotCount; ++slot) {
        // The cell origin in pixels, divided by CellSize, gives the grid column and row for the
        // button.
        const QPoint cell = tileset::cellOrigin(slot) / tileset::CellSize;
        QToolButton* b =
            addTileButton(Frame1, tileset::buttonForSlot(slot), cell.x(), cell.y(), {}, start);
        b->setAccessibleName(QStringLiteral("Imported tile %1").arg(slot));
    }
    cmdload = controls::button(this, "cmdload", QStringLiteral("LOAD TILE SET"), {0, 344, 137, 17});
    connect(cmdload, &QPushButton::clicked, this, &frmImport::cmdload_Click);
}

void frmImport::Form_Load() {
    setClientSize(139, 366);
    placeClientAt(3, 21);
}

void frmImport::cmdload_Click() {
    const std::optional<QImage> image =
        choosePicture(QStringLiteral("Vellum Tiles (*.vts)|*.vts|*.*"));
    if (!image)
        return;
    // Only the cells cutCells returns are set, so a small image leaves the other buttons with
    // their earlier pictures.
    for (const tileset::Cell& cell : tileset::cutCells(*image))
        setButtonPicture(tileset::buttonForSlot(cell.slot), cell.picture);
}

// The first button is the usual tile mode; the others say where their tile
// came from.
void frmImport::buttonClicked(int command) {
    selectTile(buttonPicture(command), command == tileset::buttonForSlot(1)
                                           ? QStringLiteral("Tile Mode")
                                           : QStringLiteral("Import Tiles"));
}
