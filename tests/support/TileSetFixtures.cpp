/*
 * Paints the reference pictures that tile-set tests compare against: a tile of its own for each
 * slot, a whole tile set built from them, and a bitmap header with no pixels.
 */
#include "TileSetFixtures.h"

#include "TestImages.h"
#include "tileset/TileSetImage.h"

#include <QDataStream>
#include <QIODevice>
#include <QPainter>

QImage slotTile(int slot) {
    QImage tile(tileset::CellSize, tileset::CellSize, QImage::Format_RGB32);
    // Each channel stays within 0 to 255 for slots up to 24: slot 24 gives (240, 39, 160).
    tile.fill(QColor(10 * slot, 255 - 9 * slot, 40 + 5 * slot));
    QPainter p(&tile);
    p.setPen(QColor(slot, 2 * slot, 3 * slot));
    p.drawLine(0, 0, 29, 29);
    p.end();
    for (QPoint corner : {QPoint(29, 0), QPoint(0, 29), QPoint(29, 29)})
        tile.setPixel(corner, qRgb(255, 0, 255));
    return tile;
}

QImage paintedTileSet(QSize size) {
    QImage image = patternedImage(size);
    QPainter p(&image);
    for (int slot = 1; slot <= tileset::SlotCount; ++slot)
        p.drawImage(tileset::cellOrigin(slot), slotTile(slot));
    return image;
}

QByteArray bitmapHeader(QSize size, int bits) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Rows are padded to whole 4-byte words: 3 pixels at 24 bits take 9 bytes and are stored as
    // 12.
    const quint32 rowBytes = (quint32(size.width()) * quint32(bits) + 31) / 32 * 4;
    const quint32 pixelBytes = rowBytes * quint32(size.height());
    out.writeRawData("BM", 2);
    // The file size counts the 54 header bytes, the 14 of this file header and the 40 of the info
    // header written next.
    out << quint32(54 + pixelBytes) << quint32(0) << quint32(54);
    out << quint32(40) << qint32(size.width()) << qint32(size.height()) << quint16(1)
        << quint16(bits) << quint32(0) << pixelBytes << qint32(2835) << qint32(2835) << quint32(0)
        << quint32(0);
    return bytes;
}
