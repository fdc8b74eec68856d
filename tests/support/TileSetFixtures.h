#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Pictures the tile-set tests paint themselves.

// Slot k's own tile: a colour of its own, a diagonal, and magenta corners.
QImage slotTile(int slot);
// A tile-set image of `size` whose cells hold slotTile(k); pixels outside the
// cells have a pattern of their own.
QImage paintedTileSet(QSize size = {90, 240});
// The first bytes of a Windows bitmap that declares `size` at `bits` bits
// per pixel, without its pixels.
QByteArray bitmapHeader(QSize size, int bits);
