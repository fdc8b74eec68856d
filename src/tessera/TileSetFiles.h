#pragma once

#include "tileset/TileSetImage.h"

#include <QImage>
#include <QList>
#include <QString>

// The file side of the tile-set maker: loading slot pictures and tile sets,
// saving a composed set, and the messages that tell the user what failed.
namespace tessera {

// A slot's bitmap file may be at most this long.
inline constexpr qint64 MaxSlotFileBytes = 65000;

// The program's title, which its message boxes carry.
QString programTitle();

// A slot before it is filled: white with a light-grey line along its top and
// left edges.
QImage blankSlotTile();

// A picture for one slot, or the message that says why there is none.
struct SlotLoad {
    QImage picture;
    QString message;
    bool ok() const { return message.isEmpty(); }
};
SlotLoad loadSlotPicture(const QString& path);

// A tile-set image and the cells cut from it in visiting order. A failure
// leaves the picture null; a picture too small for every cell keeps the
// cells that fit and says so in `message`.
struct TileSetLoad {
    QImage picture;
    QList<tileset::Cell> cells;
    QString message;
    bool ok() const { return !picture.isNull(); }
};
TileSetLoad loadTileSet(const QString& path);

// Writes a composed tile set; the message says why it failed, empty when the
// file was written.
QString saveTileSet(const QImage& composed, const QString& path);

} // namespace tessera
