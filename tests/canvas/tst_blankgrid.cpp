/*
 * Checks the blank grid picture pixel by pixel, by its count of line pixels, and by where the
 * running program keeps and uses it. The pixels rows pair a point with whether it should be line
 * grey or background white, and lineCount scans the whole image. storedInPictureStore builds a
 * full app fixture, opens a map and draws a box, so it depends on the grid already being in the
 * icons form when a new map loads.
 */
#include "TestFixtures.h"
#include "TestRegistry.h"

#include "canvas/BlankGrid.h"
#include "canvas/PictureBox.h"
#include "canvas/frmIcons.h"
#include "canvas/frmLayout.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"

#include <QTest>
#include <QToolButton>

using namespace vellum;

class BlankGridTest : public QObject {
    Q_OBJECT
private slots:
    void pixels_data();
    void pixels();
    void lineCount();
    void storedInPictureStore();
};

void BlankGridTest::pixels_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("line");
    QTest::newRow("origin") << QPoint(0, 0) << false;
    // Grid lines fall every 30 pixels from 30 to 690, so x = 30 is the first column line and x = 0
    // is background.
    QTest::newRow("first vertical line") << QPoint(30, 5) << true;
    QTest::newRow("first horizontal line") << QPoint(5, 30) << true;
    QTest::newRow("crossing") << QPoint(690, 690) << true;
    QTest::newRow("inside a cell") << QPoint(31, 31) << false;
    QTest::newRow("just before a line") << QPoint(29, 100) << false;
    // 719 is not a multiple of 30, so the last column and the last row carry no line.
    QTest::newRow("last column") << QPoint(719, 100) << false;
    QTest::newRow("last row") << QPoint(100, 719) << false;
    // A point on a row line is grey at any x, including the image edge.
    QTest::newRow("left edge on a row line") << QPoint(0, 60) << true;
    QTest::newRow("bottom edge on a column line") << QPoint(60, 719) << true;
}

void BlankGridTest::pixels() {
    QFETCH(QPoint, at);
    QFETCH(bool, line);
    const QImage grid = blankGridPicture();
    // Line pixels are opaque grey 0xffe5e3e3 and every other pixel is opaque white.
    QCOMPARE(grid.pixel(at), line ? QRgb(0xffe5e3e3) : QRgb(0xffffffff));
}

void BlankGridTest::lineCount() {
    const QImage grid = blankGridPicture();
    QCOMPARE(grid.size(), QSize(720, 720));
    QCOMPARE(grid.format(), QImage::Format_RGB32);
    // Counts every pixel of the grey line colour, so a stray grey pixel or a missing line changes
    // the total.
    int linePixels = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 720; ++x)
            linePixels += grid.pixel(x, y) == 0xffe5e3e3;
    // 23 full columns and 23 full rows, crossings counted once.
    QCOMPARE(linePixels, 23 * 720 * 2 - 23 * 23);
}

// The grid comes from the hidden picture store, and every release commits
// the canvas through its scratch box, which the user never sees.
void BlankGridTest::storedInPictureStore() {
    AppFixture fx;
    frmLayout* cave = fx.newScenarioWithMap(QStringLiteral("Cave"));
    frmIcons* icons = Forms::find<frmIcons>();
    QVERIFY(icons);
    // Picture2 on the icons form holds the grid, and a new map's canvas starts as an exact copy of
    // it.
    QCOMPARE(icons->Picture2->picture(), blankGridPicture());
    QCOMPARE(cave->Picture1->image(), blankGridPicture());
    QTest::mouseClick(mainForm()->Command2, Qt::LeftButton); // Box
    dragOnCanvas(cave, {40, 40}, {100, 100});
    QVERIFY(cave->Picture1->image() != blankGridPicture());
    // After the box is committed, picTExtSave holds the same image as the map canvas.
    QCOMPARE(icons->picTExtSave->picture(), cave->Picture1->image());
    QVERIFY(!icons->isVisible());
}

VELLUM_TEST(BlankGridTest);
#include "tst_blankgrid.moc"
