#pragma once

#include "canvas/KeyedTile.h"

#include <QImage>
#include <QRect>

namespace vellum {

// Stamps a keyed tile with its top-left corner at (x, y) of `destination`:
// the tile's opaque pixels replace the destination's, its transparent ones
// leave it unchanged. Clips at every edge. Returns the rectangle that may
// have changed (empty when none).
QRect TransparentBlit(QImage& destination, const KeyedTile& tile, qint16 x, qint16 y);

} // namespace vellum
