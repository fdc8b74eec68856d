#include "TestImages.h"
#include "TestRegistry.h"

#include "canvas/Transparent.h"

#include <QRandomGenerator>
#include <QTest>

using namespace vellum;

namespace {

constexpr QRgb Magenta = 0xffff00ff;

QImage patternedCanvas(int w, int h) {
    return patternedImage({w, h});
}

// About a third magenta (with stray alpha bytes, which must not matter), the
// rest random colours including magenta's near neighbours.
QImage randomTile(int w, int h, quint32 seed) {
    QRandomGenerator rng(seed);
    QImage tile(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const quint32 alpha = rng.bounded(256) << 24;
            const int kind = rng.bounded(6);
            quint32 rgb = rng.generate() & 0xffffff;
            if (kind < 2)
                rgb = 0xff00ff;
            else if (kind == 2)
                rgb = 0xff00ff ^ (1u << rng.bounded(24));
            tile.setPixel(x, y, alpha | rgb);
        }
    }
    return tile;
}

// Tiles of the formats and shapes the program stamps: palette tiles (RGB32),
// imported bitmaps (24-bit, indexed, with or without alpha), stairs of two
// cells, and the extremes.
QImage stampTile(const QString& kind) {
    if (kind == "argb 30x30")
        return randomTile(30, 30, 1);
    if (kind == "rgb 30x30")
        return randomTile(30, 30, 2).convertToFormat(QImage::Format_RGB32);
    if (kind == "premultiplied 30x30")
        return randomTile(30, 30, 3).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (kind == "24-bit 30x30")
        return randomTile(30, 30, 4).convertToFormat(QImage::Format_RGB888);
    if (kind == "indexed 30x30") {
        QImage tile(30, 30, QImage::Format_Indexed8);
        tile.setColorTable({Magenta, qRgb(255, 0, 254), qRgb(10, 20, 30), qRgb(200, 100, 0)});
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                tile.setPixel(x, y, uint((x * 3 + y * 5) % 4));
        return tile;
    }
    if (kind == "stairs 60x30")
        return randomTile(60, 30, 5).convertToFormat(QImage::Format_RGB32);
    if (kind == "door 30x60")
        return randomTile(30, 60, 6).convertToFormat(QImage::Format_RGB32);
    if (kind == "odd 13x7")
        return randomTile(13, 7, 7);
    if (kind == "one opaque pixel")
        return solidImage({1, 1}, QColor(1, 2, 3));
    if (kind == "one magenta pixel")
        return solidImage({1, 1}, QColor(255, 0, 255));
    if (kind == "all magenta")
        return solidImage({30, 30}, QColor(255, 0, 255));
    if (kind == "no magenta")
        return patternedImage({30, 30});
    if (kind == "bigger than the canvas")
        return randomTile(300, 200, 8);
    return {};
}

// Every place a stamp can meet the canvas's edges, in one direction: wholly
// outside before, cut by the edge, touching it, inside, touching, cut, and
// wholly outside after.
QList<int> edgePositions(int tile, int canvas) {
    return {-tile,
            -tile + 1,
            -1,
            0,
            1,
            (canvas - tile) / 2,
            canvas - tile - 1,
            canvas - tile,
            canvas - tile + 1,
            canvas - 1,
            canvas};
}

// What a stamp must do, pixel by pixel: a canvas pixel under the tile takes
// the tile's colour unless that colour is magenta (alpha never matters);
// every other pixel stays. A premultiplied tile is read by its plain colours,
// as Qt's conversion gives them. `written` receives the bounds of the pixels
// the tile covers opaquely.
QImage stampedByRule(const QImage& before, const QImage& picture, QPoint at, QRect& written) {
    const QImage tile = picture.format() == QImage::Format_ARGB32_Premultiplied
                            ? picture.convertToFormat(QImage::Format_RGB32)
                            : picture;
    QImage expected = before;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            const QRgb colour = tile.pixel(x, y);
            if (before.rect().contains(p) && (colour & 0xffffff) != 0xff00ff) {
                expected.setPixel(p, colour | 0xff000000);
                written |= QRect(p, QSize(1, 1));
            }
        }
    return expected;
}

} // namespace

class TransparentBlitTest : public QObject {
    Q_OBJECT
private slots:
    void magentaShowsCanvas();
    void followsThePixelRule_data();
    void followsThePixelRule();
    void keyedAgainOnlyWhenTheTileChanges();
};

void TransparentBlitTest::magentaShowsCanvas() {
    QImage tile(30, 30, QImage::Format_RGB32);
    tile.fill(qRgb(10, 20, 200));
    for (const QPoint& p : {QPoint(0, 0), QPoint(29, 0), QPoint(0, 29), QPoint(29, 29)})
        tile.setPixel(p, Magenta);
    tile.setPixel(15, 15, qRgb(255, 0, 254));
    const QImage before = patternedCanvas(60, 60);
    QImage canvas = before;

    const QRect written = TransparentBlit(canvas, KeyedTile(tile), 10, 12);

    QCOMPARE(written, QRect(10, 12, 30, 30));
    QCOMPARE(changedBounds(before, canvas), QRect(10, 12, 30, 30));
    QCOMPARE(countDiffering(before, canvas), 30 * 30 - 4);
    for (const QPoint& corner : {QPoint(10, 12), QPoint(39, 12), QPoint(10, 41), QPoint(39, 41)})
        QCOMPARE(canvas.pixel(corner), before.pixel(corner));
    QCOMPARE(canvas.pixel(11, 12), qRgb(10, 20, 200));
    QCOMPARE(canvas.pixel(25, 27), qRgb(255, 0, 254));
}

void TransparentBlitTest::followsThePixelRule_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind :
         {"argb 30x30", "rgb 30x30", "premultiplied 30x30", "24-bit 30x30", "indexed 30x30",
          "stairs 60x30", "door 30x60", "odd 13x7", "one opaque pixel", "one magenta pixel",
          "all magenta", "no magenta", "bigger than the canvas"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// Wherever the stamp lands, across every edge of the canvas.
void TransparentBlitTest::followsThePixelRule() {
    QFETCH(QString, kind);
    const QImage tile = stampTile(kind);
    QVERIFY(!tile.isNull());
    const KeyedTile keyed(tile);
    const QImage before = patternedCanvas(97, 71);
    for (const int y : edgePositions(tile.height(), before.height()))
        for (const int x : edgePositions(tile.width(), before.width())) {
            QImage canvas = before;
            const QRect changed = TransparentBlit(canvas, keyed, qint16(x), qint16(y));
            QRect written;
            if (canvas != stampedByRule(before, tile, {x, y}, written) ||
                canvas.format() != QImage::Format_RGB32)
                QFAIL(qPrintable(QStringLiteral("stamp at (%1, %2)").arg(x).arg(y)));
            // What the stamp reports is what the window repaints.
            QVERIFY(written.isEmpty() || changed.contains(written));
            QVERIFY(changed.isEmpty() || before.rect().contains(changed));
        }
}

// A tile changed in place (same image, drawn on) or replaced by its mirror
// is keyed again; the very same picture is not.
void TransparentBlitTest::keyedAgainOnlyWhenTheTileChanges() {
    QImage tile = solidImage({30, 30}, QColor(10, 20, 200));
    KeyedTile keyed(tile);
    const qint64 first = keyed.image().cacheKey();
    keyed.follow(tile);
    keyed.follow(QImage(tile)); // a shared copy is the same picture
    QCOMPARE(keyed.image().cacheKey(), first);

    tile.setPixel(3, 4, Magenta);
    keyed.follow(tile);
    QCOMPARE(qAlpha(keyed.image().pixel(3, 4)), 0);
    QCOMPARE(keyed.opaqueBounds(), QRect(0, 0, 30, 30));

    tile.fill(Magenta);
    tile.setPixel(29, 0, qRgb(1, 2, 3));
    const QImage flipped = tile.mirrored(true, false);
    keyed.follow(flipped);
    QCOMPARE(keyed.image().pixel(0, 0), qRgb(1, 2, 3));
    QCOMPARE(qAlpha(keyed.image().pixel(29, 0)), 0);
    QCOMPARE(keyed.opaqueBounds(), QRect(0, 0, 1, 1));

    // Nothing to draw: nothing to repaint either.
    QImage canvas = patternedCanvas(40, 40);
    tile.fill(Magenta);
    keyed.follow(tile);
    QVERIFY(keyed.opaqueBounds().isEmpty());
    QVERIFY(TransparentBlit(canvas, keyed, 0, 0).isEmpty());
    keyed.follow(QImage());
    QVERIFY(keyed.isNull());
    QVERIFY(TransparentBlit(canvas, keyed, 0, 0).isEmpty());
    QCOMPARE(canvas, patternedCanvas(40, 40));
}

VELLUM_TEST(TransparentBlitTest);
#include "tst_transparentblit.moc"
