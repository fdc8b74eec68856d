#pragma once

#include "tileset/TileSetImage.h"

#include <QColor>
#include <QImage>
#include <QSize>

namespace tileset {

// The drawing surface a tile set is composed on. It starts as 90 x 240
// pixels of its background colour. A picture loaded into it (the tile set
// last opened) becomes its background picture and gives it its size, so
// every later composition is painted over that picture and has that size.
class TileSetSurface {
public:
    explicit TileSetSurface(const QColor& backColor = Qt::lightGray);

    void setBackColor(const QColor& color) { m_backColor = color; }
    QColor backColor() const { return m_backColor; }
    void setBackgroundPicture(const QImage& picture);
    const QImage& backgroundPicture() const { return m_background; }
    QSize size() const { return m_size; }

    // Clears the surface (background colour, then the background picture)
    // and paints each slot's picture (index slot - 1) at its cell's origin,
    // at its own size, in visiting order: a picture larger than a cell
    // reaches into the cells painted after it, and whatever passes the
    // surface's edge is cut off.
    QImage compose(const std::array<QImage, SlotCount>& slotPictures) const;

private:
    QColor m_backColor;
    QImage m_background;
    QSize m_size{ImageWidth, ImageHeight};
};

} // namespace tileset
