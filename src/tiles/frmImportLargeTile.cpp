#include "tiles/frmImportLargeTile.h"

#include "canvas/frmInfo.h"
#include "shell/Controls.h"

#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

using namespace vellum;

frmImportLargeTile::frmImportLargeTile() : PaletteForm("frmImportLargeTile", nullptr) {
    Frame1 =
        controls::groupBox(this, "Frame1", QStringLiteral("Import Large Tile"), {0, 0, 137, 177});
    Command1 = addTileButton(Frame1, 1, 0, 0, QStringLiteral("Wall1"), QImage());
    Command1->setGeometry(8, 24, 123, 123);
    cmdload =
        controls::button(Frame1, "cmdload", QStringLiteral("LOAD LARGE TILE "), {8, 152, 121, 17});
    connect(cmdload, &QPushButton::clicked, this, &frmImportLargeTile::cmdload_Click);
}

void frmImportLargeTile::Form_Load() {
    setClientSize(138, 181);
    placeClientAt(3, 22);
}

void frmImportLargeTile::cmdload_Click() {
    const std::optional<QImage> picture = choosePicture(QStringLiteral("BITMAP(*.bmp)|*.bmp|*.*"));
    if (!picture)
        return;
    setButtonPicture(1, *picture);
    buttonClicked(1);
}

// The whole picture, whatever its size, becomes the current tile. Before any
// load the button has none, and the current tile becomes empty: all of it
// transparent, so it stamps nothing.
void frmImportLargeTile::buttonClicked(int) {
    const QImage tile = buttonPicture(1);
    if (tile.isNull())
        frmInfo::ensureLoaded()->setCurrentTile(QImage());
    selectTile(tile, QStringLiteral("Tile Mode"));
}
