/*
 * Implements the two-layer canvas: m_image takes every drawing and m_picture is what cls restores.
 * Each drawing call hands the shown image to a raster routine, along with a pen and fill built
 * from the current attributes. It then clips the changed rectangle the routine returns and emits
 * damaged for it. line, box, circle and pset also move the current position, and print moves it
 * down a line. setImages is where the shown image is replaced and resized is emitted; pictures are
 * kept as RGB32.
 */
#include "canvas/Canvas.h"

#include "canvas/FloodFill.h"
#include "canvas/Raster.h"
#include "canvas/Transparent.h"

#include <QFontMetricsF>

#include <cstring>
#include <utility>

namespace vellum {

namespace {
// An image already in RGB32 is returned as it is, sharing its data.
QImage toCanvasFormat(const QImage& image) {
    if (image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

// Copies `from` into the memory of `to` when no other image shares that
// memory and it has the same size and layout; false (nothing done) else.
bool copyInPlace(const QImage& from, QImage& to) {
    // isDetached is false while another QImage shares the memory; writing into it would then
    // change that image too.
    if (!to.isDetached() || to.size() != from.size() || to.format() != from.format() ||
        to.bytesPerLine() != from.bytesPerLine())
        return false;
    // Equal size, format and bytesPerLine mean equal byte counts, so one memcpy covers the whole
    // image.
    std::memcpy(to.bits(), from.constBits(), size_t(from.sizeInBytes()));
    return true;
}
} // namespace

Canvas::Canvas(QObject* parent) : QObject(parent) {}

void Canvas::setImages(const QImage& image) {
    const QSize before = m_image.size();
    m_image = image;
    // resized fires only on a change of size, while damaged always covers the whole new image.
    if (m_image.size() != before)
        emit resized(m_image.size());
    emit damaged(m_image.rect());
}

void Canvas::setPicture(const QImage& picture) {
    if (picture.isNull()) {
        m_picture = QImage();
        // With no image yet, the blank canvas is 1x1, so it is not null after the picture is
        // removed.
        QImage blank(m_image.isNull() ? QSize(1, 1) : m_image.size(), QImage::Format_RGB32);
        blank.fill(m_backColor);
        setImages(blank);
        emit pictureSet();
        return;
    }
    m_picture = toCanvasFormat(picture);
    // Committing the shown image changes no pixel: no repaint.
    if (m_picture.cacheKey() != m_image.cacheKey())
        setImages(m_picture);
    emit pictureSet();
}

void Canvas::setBlankSize(const QSize& size) {
    // A picture fixes the size; an empty size or the current size changes nothing.
    if (hasPicture() || size == m_image.size() || size.isEmpty())
        return;
    QImage blank(size, QImage::Format_RGB32);
    blank.fill(m_backColor);
    setImages(blank);
}

void Canvas::setBackColor(const QColor& c) {
    m_backColor = c;
    // Only a blank canvas is refilled; with a picture, the colour is used once the picture is
    // removed.
    if (!hasPicture() && !m_image.isNull()) {
        m_image.fill(c);
        emit damaged(m_image.rect());
    }
}

void Canvas::cls() {
    // Drawing follows a clear (a text preview at every pointer move), so the
    // picture goes into the shown image's own memory when it has some,
    // instead of being shared now and copied into fresh memory by the next
    // drawing.
    if (hasPicture() && copyInPlace(m_picture, m_image)) {
        emit damaged(m_image.rect());
    } else if (hasPicture()) {
        setImages(m_picture);
    } else if (!m_image.isNull()) {
        m_image.fill(m_backColor);
        emit damaged(m_image.rect());
    }
    // The print position returns to the top left after every clear, with or without a picture.
    m_currentX = 0;
    m_currentY = 0;
}

void Canvas::commit() {
    // The two layers share data until the next write to m_image, which copies it and leaves the
    // picture as it was.
    m_picture = m_image;
}

QImage Canvas::releasePicture() {
    // exchange leaves m_picture null, so hasPicture turns false.
    QImage picture = std::exchange(m_picture, QImage());
    m_image = QImage();
    return picture;
}

QImage Canvas::unshareShownImage(QImage spare) {
    QImage shown = m_image;
    // When spare cannot take the pixels, m_image stays as it was, still sharing data with the
    // returned image.
    if (copyInPlace(m_image, spare))
        m_image = std::move(spare); // the same pixels: nothing to repaint
    return shown;
}

void Canvas::markDamaged(const QRect& rect) {
    // Clipping keeps damaged inside the image and drops rectangles that fall wholly outside it.
    const QRect clipped = rect & m_image.rect();
    if (!clipped.isEmpty())
        emit damaged(clipped);
}

namespace {
raster::Pen penOf(const Canvas& c, const QColor& color) {
    // The attributes are read at each call, so a change applies from the next drawing on.
    return {color.rgb(), c.drawStyle(), c.drawWidth(), c.drawMode()};
}
raster::Fill fillOf(const Canvas& c) {
    return {c.fillColor().rgb(), c.fillStyle()};
}
} // namespace

void Canvas::line(QPointF from, QPointF to) {
    line(from, to, m_foreColor);
}

void Canvas::line(QPointF from, QPointF to, const QColor& color) {
    markDamaged(raster::drawLine(m_image, from, to, penOf(*this, color)));
    m_currentX = float(to.x());
    m_currentY = float(to.y());
}

void Canvas::box(QPointF a, QPointF b) {
    markDamaged(raster::drawBox(m_image, a, b, penOf(*this, m_foreColor), fillOf(*this)));
    m_currentX = float(b.x());
    m_currentY = float(b.y());
}

void Canvas::circle(QPointF centre, double radius) {
    markDamaged(
        raster::drawCircle(m_image, centre, radius, penOf(*this, m_foreColor), fillOf(*this)));
    // A circle leaves the position at its centre, not on its outline.
    m_currentX = float(centre.x());
    m_currentY = float(centre.y());
}

void Canvas::pset(QPointF at) {
    markDamaged(raster::drawPoint(m_image, at, penOf(*this, m_foreColor)));
    m_currentX = float(at.x());
    m_currentY = float(at.y());
}

void Canvas::print(const QString& text) {
    markDamaged(raster::drawText(m_image, QPointF(m_currentX, m_currentY), text, m_font,
                                 m_foreColor.rgb(), m_drawMode));
    // Only y moves, by one line height of the font, so successive prints stack down from the same
    // x.
    m_currentY += float(QFontMetricsF(m_font).height());
}

void Canvas::floodFill(QPoint seed) {
    // A fill leaves the current position where it was.
    markDamaged(vellum::floodFill(m_image, seed, m_fillColor.rgb()));
}

void Canvas::transparentBlit(const KeyedTile& tile, int x, int y) {
    markDamaged(TransparentBlit(m_image, tile, qint16(x), qint16(y)));
}

QColor Canvas::pointColor(int x, int y) const {
    // Outside the image the result is an invalid QColor, which isValid() reports.
    if (!m_image.rect().contains(x, y))
        return {};
    return QColor(m_image.pixel(x, y));
}

} // namespace vellum
