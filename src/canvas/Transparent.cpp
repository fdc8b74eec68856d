#include "canvas/Transparent.h"

#include <QPainter>

namespace vellum {

// Keyed pixels are either fully opaque or fully transparent, so a
// source-over draw copies the one and skips the other exactly.
QRect TransparentBlit(QImage& destination, const KeyedTile& tile, qint16 x, qint16 y) {
    const QRect changed = tile.opaqueBounds().translated(x, y) & destination.rect();
    if (changed.isEmpty())
        return {};
    QPainter painter(&destination);
    painter.drawImage(QPoint(x, y), tile.image());
    return changed;
}

} // namespace vellum
