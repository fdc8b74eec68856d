#pragma once

#include <QImage>
#include <QRect>

namespace vellum {

inline constexpr QRgb TransparentKey = 0xffff00ff; // pure magenta

// A tile made ready for stamping: a premultiplied ARGB copy in which every
// pixel of the transparent colour (RGB compared, alpha ignored) is fully
// transparent and every other pixel keeps its colour, made opaque. Keyed
// once when the tile changes, every stamp is then a plain source-over draw.
class KeyedTile {
public:
    KeyedTile() = default;
    explicit KeyedTile(const QImage& tile, QRgb transparent = TransparentKey);

    // Keys `tile` afresh unless it is the very picture keyed last time and
    // unchanged since (any write to an image gives it a new cache key).
    void follow(const QImage& tile);

    const QImage& image() const { return m_keyed; }
    bool isNull() const { return m_keyed.isNull(); }
    QSize size() const { return m_keyed.size(); }
    // The smallest rectangle holding every opaque pixel; empty when the
    // whole tile is transparent.
    QRect opaqueBounds() const { return m_opaque; }

private:
    void key(const QImage& tile);

    QImage m_keyed;
    QRect m_opaque;
    qint64 m_source = 0; // cache key of the picture keyed
    QRgb m_transparent = TransparentKey;
};

} // namespace vellum
