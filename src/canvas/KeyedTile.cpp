/*
 * Makes the keyed copy of a tile and the bounding rectangle of its opaque pixels. follow repeats
 * this only when the image's cache key differs from the one recorded.
 */
#include "canvas/KeyedTile.h"

namespace vellum {

namespace {
constexpr QRgb RgbMask = 0x00ffffffu;
} // namespace

KeyedTile::KeyedTile(const QImage& tile, QRgb transparent) : m_transparent(transparent) {
    key(tile);
}

void KeyedTile::follow(const QImage& tile) {
    if (tile.cacheKey() != m_source)
        key(tile);
}

void KeyedTile::key(const QImage& tile) {
    m_source = tile.cacheKey();
    m_opaque = QRect();
    if (tile.isNull()) {
        m_keyed = QImage();
        return;
    }
    // 32-bit pixels are read as they are; other formats (indexed bitmaps,
    // 24-bit, premultiplied) are first read as plain RGB.
    const bool direct =
        tile.format() == QImage::Format_RGB32 || tile.format() == QImage::Format_ARGB32;
    const QImage source = direct ? tile : tile.convertToFormat(QImage::Format_RGB32);
    const QRgb key = m_transparent & RgbMask;
    m_keyed = QImage(source.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(m_keyed.scanLine(y));
        int first = -1;
        int last = -1;
        for (int x = 0; x < source.width(); ++x) {
            const bool see = (s[x] & RgbMask) == key;
            // A keyed-out pixel becomes 0, fully transparent; any other is forced to alpha 255,
            // where premultiplied and plain values are the same.
            d[x] = see ? 0u : s[x] | 0xff000000u;
            if (!see) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first >= 0)
            m_opaque |= QRect(first, y, last - first + 1, 1);
    }
}

} // namespace vellum
