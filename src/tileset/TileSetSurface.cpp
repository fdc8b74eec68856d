/*
 * Composes a tile-set image on a fresh RGB32 image of the surface's size. The image is filled with
 * the back colour, the background picture is drawn at the origin, and then each non-null slot
 * picture is drawn at its cell.
 */
#include "tileset/TileSetSurface.h"

#include <QPainter>

namespace tileset {

TileSetSurface::TileSetSurface(const QColor& backColor) : m_backColor(backColor) {}

void TileSetSurface::setBackgroundPicture(const QImage& picture) {
    m_background = picture;
    // The surface takes the picture's size, so later compositions have that size even when it is
    // not 90 × 240.
    m_size = picture.size();
}

QImage TileSetSurface::compose(const std::array<QImage, SlotCount>& slotPictures) const {
    QImage surface(m_size, QImage::Format_RGB32);
    surface.fill(m_backColor);
    QPainter painter(&surface);
    if (!m_background.isNull())
        painter.drawImage(0, 0, m_background);
    for (int slot : visitOrder()) {
        // Slot k's picture sits at index k - 1; a null picture leaves the background showing in
        // its cell.
        const QImage& picture = slotPictures[std::size_t(slot - 1)];
        if (!picture.isNull())
            painter.drawImage(cellOrigin(slot), picture);
    }
    painter.end();
    return surface;
}

} // namespace tileset
