/*
 * Drives the layout canvas's drawing tools and the main window's tool bar, and checks their
 * results pixel by pixel. A Rig puts a LayoutCanvas over a Canvas and its snapshot and feeds it
 * move, press and release events together with a CanvasInputs of tool-bar settings. Release
 * commits the canvas when its outcome asks. ShapeToolTest and FreehandAndPolygonTest choose a tool
 * through shared app() fields, which they set only after building the Rig because its constructor
 * resets that state. ToolBarTest uses AppFixture with real frmLayout windows and scripted dialogs,
 * and clicks buttons and combos as a user would.
 */
#include "TestFixtures.h"
#include "TestImages.h"
#include "TestRegistry.h"
#include "UserClose.h"

#include "canvas/BlankGrid.h"
#include "canvas/LayoutCanvas.h"
#include "canvas/PictureBox.h"
#include "canvas/frmLayout.h"
#include "shell/AppState.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace vellum;

namespace {

// A patterned picture, so that any pixel a tool leaves behind shows.
QImage pattern() {
    // 160 by 120. Tests compare results with a fresh call, so the same size must always give the
    // same pattern.
    return patternedImage({160, 120});
}

// A canvas and its snapshot, driven as the layout window drives them.
struct Rig {
    // The surface every tool draws on; its picture() changes only on commit.
    Canvas canvas;
    // Second canvas handed to the LayoutCanvas; after a drag or fill, tests expect it to keep the
    // picture it started with.
    Canvas snapshot;
    // Built from canvas and snapshot, so it must stay declared after them, because members are
    // initialised in declaration order.
    LayoutCanvas target{canvas, snapshot};
    // Tool-bar settings sent with every event; tests change its fields between Rig construction
    // and the first press.
    CanvasInputs in;

    // Resets the shared app state first, so settings a test makes afterwards are not wiped out;
    // red is the ink every pixel check looks for.
    explicit Rig(const QImage& picture = pattern()) {
        resetAppState();
        canvas.setPicture(picture);
        canvas.setForeColor(Qt::red);
        in.lineTypeIndex = 0; // "Dash": solid
        in.fillTypeIndex = 1; // "Diagonal Cross": no fill
    }
    // Sends a move with no button to the press point before pressing, as a real pointer arrives
    // before it clicks.
    CanvasOutcome press(float x, float y, int button = 1) {
        target.move(0, 0, x, y, in);
        return target.press(button, 0, x, y, in);
    }
    // Moves count as drags by default, since button 1 is passed as held.
    void move(float x, float y, int button = 1) { target.move(button, 0, x, y, in); }
    // Commits the canvas only when the outcome's commit flag is set, so a release that asks for
    // nothing leaves picture() as it was.
    CanvasOutcome release(float x, float y, int button = 1) {
        CanvasOutcome out = target.release(button, 0, x, y, in);
        if (out.commit)
            canvas.commit();
        return out;
    }
};

} // namespace

// Shape tools under toolKind Draw, where shapeIndex 0 is a line, 1 a box, 2 a circle and 3 a
// point, matching the tool-bar rows below.
class ShapeToolTest : public QObject {
    Q_OBJECT
private slots:
    void lineDragLeavesOnlyTheFinalLine();
    void circleFromItsBoundingRectangle();
    void pointGoesWhereTheDragEnded();
    void releaseWithoutDragCommitsNothing();
    void lineTypes_data();
    void lineTypes();
    void fillTypes_data();
    void fillTypes();
};

void ShapeToolTest::lineDragLeavesOnlyTheFinalLine() {
    Rig rig;
    app().toolKind = QStringLiteral("Draw");
    rig.in.shapeIndex = 0;
    rig.press(10, 10);
    // Nine rubber-band moves along a different path; any band not erased would leave the image
    // different from a single line.
    for (int i = 1; i <= 9; ++i)
        rig.move(10 + 10 * i, 10 + 3 * i);
    rig.move(100, 40);
    rig.release(100, 40);

    Canvas expected;
    expected.setPicture(pattern());
    expected.setForeColor(Qt::red);
    expected.line({10, 10}, {100, 40});
    QCOMPARE(rig.canvas.image(), expected.image());
    // The XOR-style rubber banding must end with the draw mode back at Copy.
    QCOMPARE(rig.canvas.drawMode(), DrawMode::Copy);
    // The release committed the line, so picture() equals it, while the snapshot still holds the
    // untouched pattern.
    QCOMPARE(rig.canvas.picture(), expected.image());
    QCOMPARE(rig.snapshot.picture(), pattern());
}

void ShapeToolTest::circleFromItsBoundingRectangle() {
    const QImage white = solidImage({160, 120}, Qt::white);
    Rig rig(white);
    app().toolKind = QStringLiteral("Draw");
    rig.in.shapeIndex = 2;
    rig.press(0, 0);
    rig.move(100, 40);
    rig.release(100, 40);
    const QImage& img = rig.canvas.image();
    // Radius 20 around (50, 20): the outline touches (30, 20), (70, 20), (50, 0), (50, 40).
    for (QPoint p : {QPoint(30, 20), QPoint(70, 20), QPoint(50, 0), QPoint(50, 40)})
        QVERIFY2(img.pixel(p) == qRgb(255, 0, 0),
                 qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
    // The centre and points five pixels outside the circle on each side stay white, so the circle
    // is an outline of radius 20 and no larger.
    QCOMPARE(img.pixel(50, 20), qRgb(255, 255, 255));
    QCOMPARE(img.pixel(75, 20), qRgb(255, 255, 255));
    QCOMPARE(img.pixel(25, 20), qRgb(255, 255, 255));
}

void ShapeToolTest::pointGoesWhereTheDragEnded() {
    const QImage white = solidImage({160, 120}, Qt::white);
    Rig rig(white);
    app().toolKind = QStringLiteral("Draw");
    rig.in.shapeIndex = 3;
    rig.press(5, 5);
    rig.move(30, 30);
    rig.move(50, 50);
    rig.release(50, 50);
    // Exactly one pixel changed, so the press at (5, 5) and the move through (30, 30) left no
    // mark.
    QCOMPARE(countDiffering(rig.canvas.image(), white), 1);
    QCOMPARE(rig.canvas.image().pixel(50, 50), qRgb(255, 0, 0));
}

void ShapeToolTest::releaseWithoutDragCommitsNothing() {
    Rig rig;
    app().toolKind = QStringLiteral("Draw");
    app().drawGraphLines = true;
    rig.canvas.line({0, 0}, {20, 20}); // something not yet committed
    // A release with no press before it must not ask for a commit, so the line drawn straight onto
    // the image never reaches picture().
    const CanvasOutcome out = rig.target.release(1, 0, 5, 5, rig.in);
    QVERIFY(!out.commit);
    // drawGraphLines keeps the value set above.
    QVERIFY(app().drawGraphLines);
    QCOMPARE(rig.canvas.picture(), pattern());
}

void ShapeToolTest::lineTypes_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("expect"); // solid, broken or nothing
    // position is the line-type combo index; each row name gives the combo label and then what
    // actually gets drawn, and the two do not match.
    QTest::newRow("Dash draws solid") << 0 << "1"
                                      << "solid";
    QTest::newRow("DashDot draws dashes") << 1 << "1"
                                          << "broken";
    QTest::newRow("Dot draws dots") << 2 << "1"
                                    << "broken";
    QTest::newRow("Solid draws dash-dot-dot") << 4 << "1"
                                              << "broken";
    QTest::newRow("Transparent draws nothing") << 5 << "1"
                                               << "nothing";
    // At width 3 a broken style draws a solid line.
    QTest::newRow("wide DashDot draws solid") << 1 << "3"
                                              << "solid";
}

void ShapeToolTest::lineTypes() {
    QFETCH(int, position);
    QFETCH(QString, width);
    QFETCH(QString, expect);
    const QImage white = solidImage({160, 40}, Qt::white);
    Rig rig(white);
    app().toolKind = QStringLiteral("Draw");
    rig.in.shapeIndex = 0;
    rig.in.lineTypeIndex = position;
    rig.in.widthText = width;
    rig.press(10, 20);
    rig.move(150, 20);
    rig.release(150, 20);
    int red = 0;
    // x from 10 to 150 inclusive is 141 pixels, so a solid line makes all 141 red; a broken one
    // must have between 21 and 129, and Transparent changes no pixel at all.
    for (int x = 10; x <= 150; ++x)
        red += rig.canvas.image().pixel(x, 20) == qRgb(255, 0, 0);
    if (expect == "solid")
        QCOMPARE(red, 141);
    else if (expect == "nothing")
        QCOMPARE(countDiffering(rig.canvas.image(), white), 0);
    else
        QVERIFY2(red > 20 && red < 130, qPrintable(QString::number(red)));
}

void ShapeToolTest::fillTypes_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expect"); // solid, none or pattern
    // position is the fill-type combo index; as with line types, the label and the fill drawn
    // differ.
    QTest::newRow("Cross fills solid") << 0 << "solid";
    QTest::newRow("Diagonal Cross leaves it empty") << 1 << "none";
    QTest::newRow("Downward Diagonal draws horizontal lines") << 2 << "pattern";
    QTest::newRow("Solid draws upward diagonals") << 4 << "pattern";
    QTest::newRow("Vertical Line draws diagonal crosses") << 7 << "pattern";
}

void ShapeToolTest::fillTypes() {
    QFETCH(int, position);
    QFETCH(QString, expect);
    const QImage white = solidImage({120, 120}, Qt::white);
    Rig rig(white);
    rig.canvas.setFillColor(Qt::blue);
    app().toolKind = QStringLiteral("Draw");
    rig.in.shapeIndex = 1;
    rig.in.fillTypeIndex = position;
    rig.press(10, 10);
    rig.move(100, 100);
    rig.release(100, 100);
    int blue = 0;
    // Samples x and y from 20 to 89, a 70 by 70 block inside the box from 10 to 100 that stays
    // clear of the outline.
    for (int y = 20; y < 90; ++y)
        for (int x = 20; x < 90; ++x)
            blue += rig.canvas.image().pixel(x, y) == qRgb(0, 0, 255);
    // Solid needs all 4900 sample pixels blue and none needs 0; a pattern must cover more than 100
    // and less than 2450, which is half the block.
    if (expect == "solid")
        QCOMPARE(blue, 70 * 70);
    else if (expect == "none")
        QCOMPARE(blue, 0);
    else
        QVERIFY2(blue > 100 && blue < 70 * 70 / 2, qPrintable(QString::number(blue)));
    QCOMPARE(rig.canvas.image().pixel(10, 50), qRgb(255, 0, 0)); // the outline
}

class FreehandAndPolygonTest : public QObject {
    Q_OBJECT
private slots:
    void closedFreehandEndsAtTheStart();
    void openFreehandStaysOpen();
    void polygonClosingEdge_data();
    void polygonClosingEdge();
    void geoFillsTheGridNet();
    void geoFillsOneCell();
};

// Pencil with openFreehand false joins the end of the stroke back to its start.
void FreehandAndPolygonTest::closedFreehandEndsAtTheStart() {
    const QImage white = solidImage({120, 120}, Qt::white);
    Rig rig(white);
    rig.canvas.setBackColor(Qt::white);
    app().toolKind = QStringLiteral("Pencil");
    app().openFreehand = false;
    rig.press(10, 10);
    rig.move(60, 10);
    rig.move(60, 60);
    rig.release(60, 60);
    const QImage& img = rig.canvas.image();
    // (35, 10) and (60, 35) are the midpoints of the two dragged segments.
    QCOMPARE(img.pixel(35, 10), qRgb(255, 0, 0));
    QCOMPARE(img.pixel(60, 35), qRgb(255, 0, 0));
    QCOMPARE(img.pixel(35, 35), qRgb(255, 0, 0)); // the loop closed along the diagonal
    // Release ends the stroke.
    QVERIFY(!app().strokeActive);
}

void FreehandAndPolygonTest::openFreehandStaysOpen() {
    const QImage white = solidImage({120, 120}, Qt::white);
    Rig rig(white);
    app().toolKind = QStringLiteral("Pencil");
    app().openFreehand = true;
    rig.press(10, 10);
    rig.move(60, 10);
    rig.move(60, 60);
    rig.release(60, 60);
    // With openFreehand set, no segment runs from (60, 60) back to (10, 10), so (35, 35) stays
    // white, while (60, 30) on the second segment is red.
    QCOMPARE(rig.canvas.image().pixel(35, 35), qRgb(255, 255, 255));
    QCOMPARE(rig.canvas.image().pixel(60, 30), qRgb(255, 0, 0));
}

void FreehandAndPolygonTest::polygonClosingEdge_data() {
    QTest::addColumn<int>("vertices");
    QTest::addColumn<bool>("closed");
    // Two vertices give no closing edge; three close back to the first.
    QTest::newRow("two vertices") << 2 << false;
    QTest::newRow("three vertices") << 3 << true;
}

void FreehandAndPolygonTest::polygonClosingEdge() {
    QFETCH(int, vertices);
    QFETCH(bool, closed);
    const QImage white = solidImage({120, 120}, Qt::white);
    Rig rig(white);
    app().toolKind = QStringLiteral("Beizer");
    app().polygonStart = true;
    const QPointF points[] = {{10, 100}, {100, 100}, {100, 10}};
    // Each vertex: the pointer arrives, clicks with button 1 at the same point, and then moves off
    // to (50, 50).
    for (int i = 0; i < vertices; ++i) {
        rig.move(float(points[i].x()), float(points[i].y()));
        rig.press(float(points[i].x()), float(points[i].y()));
        rig.release(float(points[i].x()), float(points[i].y()));
        rig.move(50, 50); // the rubber band follows the pointer
    }
    // A right-button press ends the polygon, and its outcome asks for a beep.
    const CanvasOutcome out = rig.press(50, 50, 2);
    QVERIFY(out.beep);
    rig.release(50, 50, 2);
    const QImage& img = rig.canvas.image();
    QCOMPARE(img.pixel(55, 100), qRgb(255, 0, 0)); // first edge
    if (vertices == 3)
        QCOMPARE(img.pixel(100, 55), qRgb(255, 0, 0));
    // The edge back to vertex 1 runs through (55, 55) only when closed;
    // the rubber band to (50, 50) has gone either way.
    QCOMPARE(img.pixel(55, 55) == qRgb(255, 0, 0), closed);
    // (30, 80), like (55, 55), lies on x + y = 110, the edge from (100, 10) back to (10, 100), so
    // it is red only when the polygon closed.
    QCOMPARE(img.pixel(30, 80), closed ? qRgb(255, 0, 0) : qRgb(255, 255, 255));
    // Finishing clears polygonStart and leaves the draw mode at Copy.
    QVERIFY(!app().polygonStart);
    QCOMPARE(rig.canvas.drawMode(), DrawMode::Copy);
}

void FreehandAndPolygonTest::geoFillsTheGridNet() {
    Rig rig(blankGridPicture());
    app().toolKind = QStringLiteral("Geo");
    rig.in.fillSwatch = Qt::green;
    // (30, 5) lies on the first column line. Every line crosses every other, so the fill spreads
    // over the whole net and turns all 23 * 720 * 2 - 23 * 23 line pixels green.
    rig.press(30, 5);
    int green = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 720; ++x)
            green += rig.canvas.image().pixel(x, y) == qRgb(0, 255, 0);
    QCOMPARE(green, 23 * 720 * 2 - 23 * 23);
    // The fill happens on press alone, and the snapshot keeps the plain grid.
    QCOMPARE(rig.snapshot.picture(), blankGridPicture());
}

void FreehandAndPolygonTest::geoFillsOneCell() {
    Rig rig(blankGridPicture());
    app().toolKind = QStringLiteral("Geo");
    rig.in.fillSwatch = Qt::green;
    // Fractional coordinates still fall in the cell between the lines at 30 and 60, whose inside
    // runs from 31 to 59, which is 29 by 29 pixels; only those pixels may change.
    rig.press(45.5f, 45.4f);
    QCOMPARE(countDiffering(rig.canvas.image(), blankGridPicture()), 29 * 29);
    QCOMPARE(rig.canvas.image().pixel(31, 31), qRgb(0, 255, 0));
    QCOMPARE(rig.canvas.image().pixel(59, 59), qRgb(0, 255, 0));
}

// Drives the main window's tool buttons, combos, width box and swatches against real layout
// windows.
class ToolBarTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsSetToolKinds_data();
    void buttonsSetToolKinds();
    void shapeListClick();
    void widthText_data();
    void widthText();
    void colourSwatches();
    void polygonRestartedFromAnotherWindow();
    void polygonWindowClosedBeforeRestart();
    void popupComesBeforeTheFinalShape();
    void pencilDrawsOnlyWhileTheButtonIsHeld();
};

namespace {
// A vertex placed with a click, then the pointer moved on (a rubber band).
void vertexThenPointer(PictureBox* canvas, QPoint vertex, QPoint pointer) {
    QTest::mouseMove(canvas, vertex);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, vertex);
    // No button is held on this move, so under the polygon tool it draws the rubber band from the
    // vertex.
    QTest::mouseMove(canvas, pointer);
}

// Two white map windows, the first one active.
std::pair<frmLayout*, frmLayout*> twoWhiteMaps(const QImage& white) {
    auto* a = Forms::loadNew<frmLayout>();
    a->Show();
    auto* b = Forms::loadNew<frmLayout>();
    b->Show();
    settle();
    a->Picture1->setPicture(white);
    b->Picture1->setPicture(white);
    a->Show();
    settle();
    return {a, b};
}
} // namespace

void ToolBarTest::polygonRestartedFromAnotherWindow() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    const QImage white = solidImage({300, 300}, Qt::white);
    const auto [a, b] = twoWhiteMaps(white);
    // Command8 is the Polygon button.
    QTest::mouseClick(m->Command8, Qt::LeftButton);
    vertexThenPointer(a->Picture1, {20, 20}, {200, 150}); // rubber band on A
    QVERIFY(a->Picture1->image() != white);
    b->Show();
    settle();
    // Pressing Polygon again while B is active must clean up A, where the band was drawn, and must
    // leave B untouched.
    QTest::mouseClick(m->Command8, Qt::LeftButton);
    QCOMPARE(b->Picture1->image(), white);
    // (110, 85) is the midpoint of the band from (20, 20) to (200, 150).
    QCOMPARE(a->Picture1->image().pixel(110, 85), qRgb(255, 255, 255)); // rubber band gone
    QCOMPARE(a->Picture1->canvas().drawMode(), DrawMode::Copy);
}

// The window of a polygon under way is closed; the Polygon button then
// starts afresh and leaves the other window's canvas alone.
void ToolBarTest::polygonWindowClosedBeforeRestart() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    const QImage white = solidImage({300, 300}, Qt::white);
    const auto [a, b] = twoWhiteMaps(white);
    QTest::mouseClick(m->Command8, Qt::LeftButton);
    vertexThenPointer(a->Picture1, {20, 20}, {200, 150});
    // Closes A through its close button with the polygon still under way.
    QVERIFY(user_close::clickCloseButton(a));
    settle();
    b->Show();
    settle();
    QTest::mouseClick(m->Command8, Qt::LeftButton);
    QCOMPARE(b->Picture1->image(), white);
    // The restart is clean: a new polygon is armed and none is in progress.
    QVERIFY(app().polygonStart);
    QVERIFY(!app().polygonInProgress);
    vertexThenPointer(b->Picture1, {30, 30}, {30, 90});
    // One click gives one vertex, and the move after it draws a band onto B.
    QCOMPARE(app().polygonPointCount, qint16(1));
    QVERIFY(b->Picture1->image() != white);
}

void ToolBarTest::popupComesBeforeTheFinalShape() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    // With the show menu enabled, the right-button sequence below must open exactly one popup.
    m->setShowMenuEnabled(true);
    auto* w = Forms::loadNew<frmLayout>();
    w->Show();
    settle();
    const QImage white = solidImage({200, 200}, Qt::white);
    w->Picture1->setPicture(white);
    w->Picture1->canvas().setForeColor(Qt::red);
    // Command4 picks the Line tool.
    QTest::mouseClick(m->Command4, Qt::LeftButton);
    m->DrawCombo->setCurrentIndex(0);
    QImage atPopup;
    // Captures the canvas at the moment the popup opens, so the test can tell whether the menu
    // came before or after the final line.
    fx.dialogs.onPopup = [&] { atPopup = w->Picture1->image(); };
    // Calls the mouse handlers directly with button 2, so no real pointer events are involved.
    w->Picture1_MouseDown(2, 0, 10, 10);
    w->Picture1_MouseMove(2, 0, 150, 60); // a right-button drag only moves the pointer
    w->Picture1_MouseUp(2, 0, 150, 60);
    QCOMPARE(fx.dialogs.callsOf(ScriptedDialogs::Kind::Popup).size(), 1);
    QVERIFY(!atPopup.isNull());
    // The menu opened over the rubber band (drawn inverted), before the
    // final red line was drawn.
    QVERIFY(atPopup.pixel(10, 10) != qRgb(255, 0, 0));
    // After the popup the red line from (10, 10) is in place.
    QCOMPARE(w->Picture1->image().pixel(10, 10), qRgb(255, 0, 0));
}

// Tiles stamped and the pointer moved over the map, then a pencil chosen:
// moving the pointer without a button draws nothing; a stroke draws and its
// undo takes it away.
void ToolBarTest::pencilDrawsOnlyWhileTheButtonIsHeld() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    auto* w = Forms::loadNew<frmLayout>();
    w->Show();
    settle();
    const QImage white = solidImage({300, 300}, Qt::white);
    w->Picture1->setPicture(white);
    w->Picture1->canvas().setForeColor(Qt::red);
    // Starts under the TileSet tool and moves over the map, so the pencil checks below also cover
    // whatever that tool leaves behind.
    app().toolKind = QStringLiteral("TileSet");
    pointTo(w->Picture1, {200, 200});
    pointTo(w->Picture1, {210, 220});
    // Both pencil buttons, freehand and closed freehand, must select Pencil, and neither may draw
    // when the pointer moves with no button held.
    for (QToolButton* pencil : {m->Command5, m->Command6}) {
        QTest::mouseClick(pencil, Qt::LeftButton);
        QCOMPARE(app().toolKind, QStringLiteral("Pencil"));
        pointTo(w->Picture1, {150, 40});
        pointTo(w->Picture1, {40, 150});
        QCOMPARE(w->Picture1->image(), white);
    }
    // A real stroke with the button held does draw.
    dragOnCanvas(w, {20, 20}, {120, 20});
    QCOMPARE(w->Picture1->image().pixel(70, 20), qRgb(255, 0, 0));
    pointTo(w->Picture1, {200, 260}); // after the stroke, too
    // (160, 140) is the midpoint between the stroke's end (120, 20) and (200, 260), where a line
    // would appear if a buttonless move drew.
    QCOMPARE(w->Picture1->image().pixel(160, 140), qRgb(255, 255, 255));
    QVERIFY(m->mnuUndo->isEnabled());
    // Undo takes away the whole stroke and brings back the white picture.
    m->mnuUndo->trigger();
    QCOMPARE(w->Picture1->image(), white);
}

void ToolBarTest::buttonsSetToolKinds_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("toolKind");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("openFreehand");
    // shape -1 means the row has no shape index to check. openFreehand is set true before each
    // click, so rows expecting false show that the button cleared it.
    QTest::newRow("Fill") << "Command1"
                          << "Geo"
                          << "Fill Mode" << -1 << true;
    QTest::newRow("Box") << "Command2"
                         << "Draw"
                         << "Box" << 1 << false;
    QTest::newRow("Circle") << "Command3"
                            << "Draw"
                            << "Circle" << 2 << false;
    QTest::newRow("Line") << "Command4"
                          << "Draw"
                          << "Line" << 0 << false;
    QTest::newRow("Point") << "Command7"
                           << "Draw"
                           << "Point" << 3 << false;
    QTest::newRow("Freehand") << "Command5"
                              << "Pencil"
                              << "Freehand Mode" << -1 << true;
    QTest::newRow("Closed freehand") << "Command6"
                                     << "Pencil"
                                     << "Closed Freehand Mode" << -1 << false;
    // Polygon leaves the status at the text the test sets beforehand.
    QTest::newRow("Polygon") << "Command8"
                             << "Beizer"
                             << "before" << -1 << true;
}

void ToolBarTest::buttonsSetToolKinds() {
    QFETCH(QString, button);
    QFETCH(QString, toolKind);
    QFETCH(QString, status);
    QFETCH(int, shape);
    QFETCH(bool, openFreehand);
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->setStatusMode(QStringLiteral("before"));
    // Sets openFreehand true first, so buttons that leave it alone can be told apart from buttons
    // that clear it.
    app().openFreehand = true;
    QTest::mouseClick(m->findChild<QToolButton*>(button), Qt::LeftButton);
    QCOMPARE(app().toolKind, toolKind);
    QCOMPARE(m->statusMode(), status);
    QCOMPARE(app().openFreehand, openFreehand);
    if (shape >= 0) {
        QCOMPARE(m->ObjectCombo->currentIndex(), shape);
        QCOMPARE(int(app().shapeType), shape);
    }
    // Polygon arms a new polygon with no points yet.
    if (button == "Command8") {
        QVERIFY(app().polygonStart);
        QCOMPARE(app().polygonPointCount, qint16(0));
    }
}

void ToolBarTest::shapeListClick() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    // Setting the index from code changes shapeType at once.
    m->ObjectCombo->setCurrentIndex(2);
    QCOMPARE(int(app().shapeType), 2);
    QCOMPARE(m->statusMode(), QString()); // set by the program: not a click
    // Emitting activated, the signal a user's pick sends, switches to the Draw tool and sets the
    // Draw Mode status.
    emit m->ObjectCombo->activated(2);
    QCOMPARE(app().toolKind, QStringLiteral("Draw"));
    QCOMPARE(m->statusMode(), QStringLiteral("Draw Mode"));
}

void ToolBarTest::widthText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("width"); // width of the next shape (previous: 4)
    // Refused text brings the message and resets the box to 1, and the next shape takes that 1.
    QTest::newRow("0") << "0" << true << 1;
    QTest::newRow("empty") << "" << true << 1;
    QTest::newRow("x") << "x" << true << 1;
    // 07 is accepted as it stands and read as 7.
    QTest::newRow("07") << "07" << false << 7;
    // 5x and -3 pass the key check with no message, yet the next shape keeps the previous width of
    // 4.
    QTest::newRow("5x keeps the width") << "5x" << false << 4;
    QTest::newRow("-3 keeps the width") << "-3" << false << 4;
}

void ToolBarTest::widthText() {
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(int, width);
    AppFixture fx;
    MDIForm1* m = fx.main();
    auto* w = Forms::loadNew<frmLayout>();
    w->Show();
    settle();
    // 4 is the earlier width that the non-numeric rows expect to survive.
    w->Picture1->canvas().setDrawWidth(4);
    // The check runs at every key release, on the text as it then stands.
    m->WidthText->setFocus();
    m->WidthText->setText(typed);
    // The End key's release triggers the check.
    QTest::keyClick(m->WidthText, Qt::Key_End);
    if (refused) {
        QVERIFY(fx.dialogs.messageTexts().contains("Numbers 1 through 99 only!"));
        QCOMPARE(m->WidthText->text(), QStringLiteral("1"));
    } else {
        QVERIFY(fx.dialogs.messageTexts().isEmpty());
        QCOMPARE(m->WidthText->text(), typed);
    }
    // A Line press reads the width box onto the canvas, so drawWidth can be checked between press
    // and release.
    app().toolKind = QStringLiteral("Draw");
    m->ObjectCombo->setCurrentIndex(0);
    w->Picture1_MouseDown(1, 0, 10, 10);
    QCOMPARE(w->Picture1->canvas().drawWidth(), width);
    w->Picture1_MouseUp(1, 0, 10, 10);
}

void ToolBarTest::colourSwatches() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    auto* a = Forms::loadNew<frmLayout>();
    a->setCaption("A");
    a->Show();
    auto* b = Forms::loadNew<frmLayout>();
    b->setCaption("B");
    b->Show();
    settle();
    // B's fore colour before any swatch click, so the test can show B is never touched.
    const QColor before = b->Picture1->canvas().foreColor();

    a->Show();
    settle();
    // No answer is queued, so the dialog returns nothing: the swatch stays black and canvas A
    // keeps its colour.
    QTest::mouseClick(m->ForeColorSwatch, Qt::LeftButton); // cancelled
    QCOMPARE(m->ForeColorSwatch->backColor(), QColor(Qt::black));
    QCOMPARE(a->Picture1->canvas().foreColor(), before);

    // Each queued colour answers the next colour dialog in turn.
    fx.dialogs.colorAnswers.enqueue(QColor(Qt::green));
    QTest::mouseClick(m->ForeColorSwatch, Qt::LeftButton);
    QCOMPARE(m->ForeColorSwatch->backColor(), QColor(Qt::green));
    QCOMPARE(a->Picture1->canvas().foreColor(), QColor(Qt::green));
    // Only the active window A takes the colour.
    QCOMPARE(b->Picture1->canvas().foreColor(), before);
    // The swatch's picture is painted with the colour too, not only its back colour.
    QCOMPARE(m->ForeColorSwatch->image().pixel(5, 5), qRgb(0, 255, 0));

    fx.dialogs.colorAnswers.enqueue(QColor(Qt::yellow));
    QTest::mouseClick(m->FillColorSwatch, Qt::LeftButton);
    const auto colours = fx.dialogs.callsOf(ScriptedDialogs::Kind::Color);
    // The fill dialog opens on green, the colour the previous dialog returned.
    QCOMPARE(colours.last().color, QColor(Qt::green)); // opens on the colour it last returned
    QCOMPARE(a->Picture1->canvas().fillColor(), QColor(Qt::yellow));
    // B's fill colour stays black.
    QCOMPARE(b->Picture1->canvas().fillColor(), QColor(Qt::black));
}

VELLUM_TEST(ShapeToolTest);
VELLUM_TEST(FreehandAndPolygonTest);
VELLUM_TEST(ToolBarTest);
#include "tst_drawingtools.moc"
