/*
 * Checks how a tile set is laid out and composed. The 90 x 240 image holds 24 cells of 30 x 30 in
 * three columns of eight: slot n sits in column (n - 1) / 8 and row (n - 1) % 8, and maps to
 * button n + 24. cutCells reads the cells in visitOrder, row by row across the columns, and stops
 * at the first cell the image cannot hold. TileSetSurface paints each slot's picture unscaled at
 * its cell origin over a back colour or an opened background picture, clipped to the surface, so a
 * large picture can spill into cells painted later.
 */
#include "TestImages.h"
#include "TestRegistry.h"
#include "TileSetFixtures.h"

#include "tileset/TileSetImage.h"
#include "tileset/TileSetSurface.h"

#include <QPainter>
#include <QTest>

using namespace tileset;

class TileSetImageTest : public QObject {
    Q_OBJECT
private slots:
    void slotGeometry_data();
    void slotGeometry();
    void visitingOrderIsRowByRow();
    void readsEveryCellUnscaled_data();
    void readsEveryCellUnscaled();
    void tooSmallImageFillsTheEarlierCellsOnly_data();
    void tooSmallImageFillsTheEarlierCellsOnly();
    void buttonFaceShowsTheMiddle();
};

void TileSetImageTest::slotGeometry_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<int>("button");
    // Slot 12 is column 1, row 3: origin (30, 90), button 36.
    QTest::newRow("1") << 1 << QPoint(0, 0) << 25;
    QTest::newRow("2") << 2 << QPoint(0, 30) << 26;
    QTest::newRow("8") << 8 << QPoint(0, 210) << 32;
    QTest::newRow("9") << 9 << QPoint(30, 0) << 33;
    QTest::newRow("12") << 12 << QPoint(30, 90) << 36;
    QTest::newRow("17") << 17 << QPoint(60, 0) << 41;
    QTest::newRow("24") << 24 << QPoint(60, 210) << 48;
}

void TileSetImageTest::slotGeometry() {
    QFETCH(int, slot);
    QFETCH(QPoint, origin);
    QFETCH(int, button);
    QCOMPARE(cellOrigin(slot), origin);
    QCOMPARE(buttonForSlot(slot), button);
}

void TileSetImageTest::visitingOrderIsRowByRow() {
    // The order walks the eight rows, taking slots n, n + 8 and n + 16 on each.
    const std::array<int, SlotCount> expected{1, 9,  17, 2, 10, 18, 3, 11, 19, 4, 12, 20,
                                              5, 13, 21, 6, 14, 22, 7, 15, 23, 8, 16, 24};
    QCOMPARE(visitOrder(), expected);
}

void TileSetImageTest::readsEveryCellUnscaled_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("90 x 240") << QSize(90, 240);
    // Cells are taken at their origins from the top-left; pixels beyond 90 x 240 are ignored and
    // nothing is scaled.
    QTest::newRow("larger, the rest ignored") << QSize(120, 300);
}

void TileSetImageTest::readsEveryCellUnscaled() {
    QFETCH(QSize, size);
    const QList<Cell> cells = cutCells(paintedTileSet(size));
    QCOMPARE(cells.size(), SlotCount);
    for (int i = 0; i < SlotCount; ++i) {
        QCOMPARE(cells[i].slot, visitOrder()[std::size_t(i)]);
        QCOMPARE(cells[i].picture, slotTile(cells[i].slot));
    }
}

void TileSetImageTest::tooSmallImageFillsTheEarlierCellsOnly_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("cellsRead");
    // One pixel short at the bottom loses the whole last row: 7 rows * 3 = 21 cells.
    QTest::newRow("one pixel short at the bottom") << QSize(90, 239) << 21;
    // One pixel short at the right keeps slots 1 and 9 and stops at 17, so reading ends at the
    // first cell that does not fit rather than skipping it.
    QTest::newRow("one pixel short at the right") << QSize(89, 240) << 2;
    QTest::newRow("one row of cells") << QSize(90, 30) << 3;
    QTest::newRow("one cell") << QSize(30, 30) << 1;
    QTest::newRow("smaller than a cell") << QSize(29, 240) << 0;
}

void TileSetImageTest::tooSmallImageFillsTheEarlierCellsOnly() {
    QFETCH(QSize, size);
    QFETCH(int, cellsRead);
    // The image is cropped from the full tile set, so every cell that survives still matches its
    // slot tile.
    const QList<Cell> cells = cutCells(paintedTileSet(QSize(90, 240)).copy(QRect({0, 0}, size)));
    QCOMPARE(cells.size(), cellsRead);
    for (int i = 0; i < cellsRead; ++i) {
        QCOMPARE(cells[i].slot, visitOrder()[std::size_t(i)]);
        QCOMPARE(cells[i].picture, slotTile(cells[i].slot));
    }
    // A null image yields no cells.
    QVERIFY(cutCells(QImage()).isEmpty());
}

void TileSetImageTest::buttonFaceShowsTheMiddle() {
    const QImage large = patternedImage({60, 40});
    // A 60 x 40 picture in a 35 x 35 face: offsets (60 - 35) / 2 = 12 and (40 - 35) / 2 = 2, the
    // halves dropped.
    QCOMPARE(middleOf(large, {35, 35}), large.copy(12, 2, 35, 35));
    const QImage small = patternedImage({20, 50});
    // Narrower than the face, the width is kept whole from x 0 and only the height is centred, (50
    // - 35) / 2 = 7, giving a 20 x 35 result.
    QCOMPARE(middleOf(small, {35, 35}), small.copy(0, 7, 20, 35));
}

class TileSetSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void composesEveryCellExactly();
    void blankSurfaceIsTheBackColour();
    void smallPictureLeavesTheBackgroundShowing_data();
    void smallPictureLeavesTheBackgroundShowing();
    void largePictureReachesIntoLaterCells();
    void picturesAreCutAtTheSurfaceEdge();
    void openedPictureStaysOutsideTheCells();
};

namespace {
// Back colour every surface here starts from; tests compare against it pixel by pixel.
const QColor kBack(212, 208, 200);

// Every slot's reference tile, stored at index slot - 1.
std::array<QImage, SlotCount> everySlotTile() {
    std::array<QImage, SlotCount> pictures;
    for (int slot = 1; slot <= SlotCount; ++slot)
        pictures[std::size_t(slot - 1)] = slotTile(slot);
    return pictures;
}

// Slots are numbered from 1, the array from 0.
QImage& picture(std::array<QImage, SlotCount>& pictures, int slot) {
    return pictures[std::size_t(slot - 1)];
}
} // namespace

void TileSetSurfaceTest::composesEveryCellExactly() {
    TileSetSurface surface(kBack);
    const QImage composed = surface.compose(everySlotTile());
    QCOMPARE(composed.size(), QSize(90, 240));
    QCOMPARE(composed, paintedTileSet());
}

void TileSetSurfaceTest::blankSurfaceIsTheBackColour() {
    TileSetSurface surface(kBack);
    // Default-constructed pictures are null, so every cell shows the back colour.
    QCOMPARE(surface.compose({}), solidImage({90, 240}, kBack));
}

void TileSetSurfaceTest::smallPictureLeavesTheBackgroundShowing_data() {
    QTest::addColumn<bool>("opened");
    QTest::newRow("back colour") << false;
    QTest::newRow("picture opened earlier") << true;
}

// A 20 x 20 picture in slot 11 (column 1, row 2) leaves a 10-pixel band on
// the right and bottom of its cell.
void TileSetSurfaceTest::smallPictureLeavesTheBackgroundShowing() {
    QFETCH(bool, opened);
    TileSetSurface surface(kBack);
    const QImage background = patternedImage({90, 240});
    if (opened)
        surface.setBackgroundPicture(background);
    std::array<QImage, SlotCount> pictures = everySlotTile();
    picture(pictures, 11) = solidImage({20, 20}, Qt::red);
    const QImage composed = surface.compose(pictures);
    const QRect cell(30, 60, 30, 30);
    // Outside the red square the cell shows whatever lay beneath: the opened picture's own pixels,
    // or the back colour.
    const QImage under = opened ? background : solidImage({90, 240}, kBack);
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const bool covered = x < 50 && y < 80;
            QCOMPARE(composed.pixel(x, y), covered ? qRgb(255, 0, 0) : under.pixel(x, y));
        }
    // Slot 1's cell is untouched by the change to slot 11.
    QCOMPARE(composed.copy(0, 0, 30, 30), slotTile(1));
}

// Slot 1 holds a 40 x 40 picture: the cells to its right (slot 9) and below
// (slot 2) are painted after it; where their pictures are smaller, or the
// slot below-right is empty, the overflow stays.
void TileSetSurfaceTest::largePictureReachesIntoLaterCells() {
    std::array<QImage, SlotCount> pictures;
    picture(pictures, 1) = solidImage({40, 40}, Qt::red);
    picture(pictures, 9) = solidImage({30, 30}, Qt::blue);
    picture(pictures, 2) = solidImage({20, 20}, Qt::green);
    const QImage composed = TileSetSurface(kBack).compose(pictures);
    // (35, 5) is in slot 9's cell, whose picture is painted over the red overflow.
    QCOMPARE(QColor(composed.pixel(35, 5)), QColor(Qt::blue));
    QCOMPARE(QColor(composed.pixel(5, 35)), QColor(Qt::green));
    // (25, 35) is in slot 2's cell but outside its 20 x 20 picture, so slot 1's red shows: a cell
    // is not cleared before its picture is drawn.
    QCOMPARE(QColor(composed.pixel(25, 35)), QColor(Qt::red));
    // (35, 39) lies in slot 10's cell, which is empty, so the overflow stays.
    QCOMPARE(QColor(composed.pixel(35, 39)), QColor(Qt::red));
    // Row 40 is just below the 40 x 40 red picture.
    QCOMPARE(QColor(composed.pixel(35, 40)), kBack);
    QCOMPARE(QColor(composed.pixel(25, 45)), kBack);
}

void TileSetSurfaceTest::picturesAreCutAtTheSurfaceEdge() {
    std::array<QImage, SlotCount> pictures;
    picture(pictures, 24) = solidImage({40, 40}, Qt::red);
    picture(pictures, 17) = solidImage({45, 45}, Qt::blue);
    const QImage composed = TileSetSurface(kBack).compose(pictures);
    QCOMPARE(composed.size(), QSize(90, 240));
    // Slot 24 at (60, 210) would reach (100, 250); only its first 30 x 30 lands on the surface.
    QCOMPARE(QColor(composed.pixel(89, 239)), QColor(Qt::red));
    QCOMPARE(QColor(composed.pixel(89, 44)), QColor(Qt::blue));
    // Column 59 is left of slot 17's cell, and a picture only extends right and down from its
    // origin.
    QCOMPARE(QColor(composed.pixel(59, 44)), kBack);
}

void TileSetSurfaceTest::openedPictureStaysOutsideTheCells() {
    TileSetSurface surface(kBack);
    const QImage opened = patternedImage({120, 300});
    surface.setBackgroundPicture(opened);
    // The surface takes the opened picture's size.
    QCOMPARE(surface.size(), QSize(120, 300));
    const QImage composed = surface.compose(everySlotTile());
    QCOMPARE(composed.size(), QSize(120, 300));
    QImage expected = opened;
    // Expected result: the tile set drawn over the top-left of the opened picture, which shows
    // through everywhere else.
    QPainter(&expected).drawImage(0, 0, paintedTileSet());
    QCOMPARE(composed, expected);
}

VELLUM_TEST(TileSetImageTest);
VELLUM_TEST(TileSetSurfaceTest);
#include "tst_tilesetimage.moc"
