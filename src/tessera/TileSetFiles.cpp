/*
 * Turns the tile-set maker's file reads and writes into results that carry either data or a
 * message for the user. Slot pictures and whole sets are read through tileset::readPicture, and a
 * set is then cut into cells; saving goes through tileset::writeBitmap. Paths in messages use the
 * platform's separators.
 */
#include "tessera/TileSetFiles.h"

#include "tileset/PictureFile.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace tessera {

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString failureMessage(const QString& path, const tileset::PictureRead& read) {
    // An over-large picture reports its dimensions and the memory limit; any other failure reports
    // the reader's own reason.
    if (read.failure == tileset::PictureRead::Failure::TooLarge)
        return QStringLiteral("The picture in %1 is %2 x %3 pixels: too large to open (it would "
                              "need more than %4 MB of memory).")
            .arg(shown(path))
            .arg(read.size.width())
            .arg(read.size.height())
            .arg(tileset::DecodeLimitMegabytes);
    return QStringLiteral("The file %1 could not be opened as a picture: %2.")
        .arg(shown(path), read.reason);
}

} // namespace

QString programTitle() {
    return QStringLiteral("tessera");
}

QImage blankSlotTile() {
    QImage tile(tileset::CellSize, tileset::CellSize, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    painter.setPen(QColor(229, 227, 227));
    // Top row then left column, each CellSize pixels long from the corner.
    painter.drawLine(0, 0, tileset::CellSize - 1, 0);
    painter.drawLine(0, 0, 0, tileset::CellSize - 1);
    return tile;
}

SlotLoad loadSlotPicture(const QString& path) {
    // The length on disk is tested before anything is loaded.
    if (QFileInfo(path).size() > MaxSlotFileBytes)
        return {{}, QStringLiteral("The file is too large to open.")};
    const tileset::PictureRead read = tileset::readPicture(path);
    if (!read.ok())
        return {{}, failureMessage(path, read)};
    return {read.image, {}};
}

TileSetLoad loadTileSet(const QString& path) {
    const tileset::PictureRead read = tileset::readPicture(path);
    if (!read.ok())
        return {{}, {}, failureMessage(path, read)};
    // Cells are cut from the picture as read, whatever its size.
    TileSetLoad loaded{read.image, tileset::cutCells(read.image), {}};
    // Fewer cells than SlotCount still counts as a load: ok() looks only at the picture, and the
    // message explains the shortfall.
    if (loaded.cells.size() < tileset::SlotCount)
        loaded.message =
            QStringLiteral("The picture in %1 is only %2 x %3 pixels, smaller than a tile set "
                           "(%4 x %5): only the tiles that lie wholly inside it were read.")
                .arg(shown(path))
                .arg(read.image.width())
                .arg(read.image.height())
                .arg(tileset::ImageWidth)
                .arg(tileset::ImageHeight);
    return loaded;
}

QString saveTileSet(const QImage& composed, const QString& path) {
    const tileset::BitmapWrite written = tileset::writeBitmap(composed, path);
    // An empty string is the success value.
    if (written.ok)
        return {};
    return QStringLiteral("The tile set could not be saved to %1: %2.")
        .arg(shown(path), written.reason);
}

} // namespace tessera
