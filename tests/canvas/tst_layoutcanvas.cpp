/*
 * Tests the layout canvas at three levels: how a pointer position maps to a grid cell and a stamp
 * position, how the layout window dispatches mouse events to tools, and how the undo snapshot
 * behaves. Most tests build the program with AppFixture, open windows with openLayout and drive
 * them through the Picture1_Mouse handlers or real Qt mouse events. The lower-level tests instead
 * pair a LayoutCanvas with two bare Canvas objects after resetAppState. The checks compare the
 * shown image(), the committed picture() and, while a drag is under way, the snapshot SavePic1.
 */
#include "TestFixtures.h"
#include "TestImages.h"
#include "TestRegistry.h"

#include "canvas/LayoutCanvas.h"
#include "canvas/PictureBox.h"
#include "canvas/frmInfo.h"
#include "canvas/frmLayout.h"
#include "shell/AppState.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace vellum;

namespace {
// The image is taken by value, so the caller's copy is untouched. Painting the same area black on
// two images lets them be compared everywhere except there.
QImage blackedOut(QImage image, const QRect& area) {
    QPainter(&image).fillRect(area, Qt::black);
    return image;
}

// Returns a new, shown layout window with the given caption. settle() is called before returning,
// so the test starts only after the show has been handled.
frmLayout* openLayout(const QString& title) {
    auto* w = Forms::loadNew<frmLayout>();
    w->setCaption(title);
    w->Show();
    settle();
    return w;
}
} // namespace

class PointerTest : public QObject {
    Q_OBJECT
private slots:
    void cellFromPoint_data();
    void cellFromPoint();
    void stampPosition_data();
    void stampPosition();
};

// The rows fit cells 30 pixels wide, with the division truncating toward zero. So 29 gives 0 and
// 30 gives 1; on the left, -1 and -29 still give 0 and only -30 gives -1. At the far end, 719 / 30
// = 23.96 gives 23.
void PointerTest::cellFromPoint_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("column");
    QTest::newRow("29") << 29 << 0;
    QTest::newRow("30") << 30 << 1;
    QTest::newRow("-1") << -1 << 0;
    QTest::newRow("-29") << -29 << 0;
    QTest::newRow("-30") << -30 << -1;
    QTest::newRow("last cell") << 719 << 23;
}

void PointerTest::cellFromPoint() {
    QFETCH(int, x);
    QFETCH(int, column);
    resetAppState();
    // The same value goes in as both coordinates, so the row and the column must each equal the
    // one expected cell.
    const auto [row, col] = LayoutCanvas::CellFromPoint(qint16(x), qint16(x));
    QCOMPARE(int(col), column);
    QCOMPARE(int(row), column);
}

// l is checked against x and s against y. With snap, 100 lies in cell 3 and goes to its corner,
// 90; -30 goes to -30 and 5 to 0. Without snap, the rows fit subtracting 15 and rounding half to
// even. 100.5 − 15 = 85.5 and 101.5 − 15 = 86.5 both give 86. With snap, 29.5 and 30.5 both round
// to 30, which is cell 1, so both give 30.
void PointerTest::stampPosition_data() {
    QTest::addColumn<bool>("snap");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("s");
    QTest::newRow("snap") << true << 100.f << 100.f << 90 << 90;
    QTest::newRow("centred") << false << 100.f << 100.f << 85 << 85;
    QTest::newRow("snap, outside to the left") << true << -30.f << 5.f << -30 << 0;
    QTest::newRow("half rounds to even") << false << 100.5f << 101.5f << 86 << 86;
    QTest::newRow("snap, half rounds to even") << true << 29.5f << 30.5f << 30 << 30;
}

void PointerTest::stampPosition() {
    QFETCH(bool, snap);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(int, l);
    QFETCH(int, s);
    resetAppState();
    // No window is involved: the LayoutCanvas works directly on the shown canvas and the snapshot
    // canvas.
    Canvas canvas, snapshot;
    LayoutCanvas target(canvas, snapshot);
    CanvasInputs in;
    in.tileSnap = snap;
    target.move(1, 0, x, y, in);
    QCOMPARE(int(target.l), l);
    QCOMPARE(int(target.s), s);
}

class DispatchTest : public QObject {
    Q_OBJECT
private slots:
    void releaseWithoutToolStillCommits();
    void rightButtonMoveOnlyUpdatesReadOut();
    void tileDragStampsAndUndoesAtOnce();
    void positionsOutsideTheCanvasAreReported();
    void scrollBarsMoveTheCanvas();
    void stampsFollowTheTileBox();
};

// With no tool chosen, the press still enables Undo, disables Redo and marks the document unsaved.
// The release commits whatever is shown and clears drawGraphLines.
void DispatchTest::releaseWithoutToolStillCommits() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    frmLayout* w = openLayout("A");
    w->Picture1->setPicture(solidImage({90, 90}, Qt::white));
    app().toolKind.clear();
    app().drawGraphLines = true;
    w->Picture1->canvas().line({0, 0}, {50, 50}); // drawn but not yet committed
    const QImage shown = w->Picture1->image();
    // This proves the line is only in the shown image, so the later equality can only come from
    // the release committing it.
    QVERIFY(w->Picture1->picture() != shown);
    w->Picture1_MouseDown(1, 0, 10, 10);
    QVERIFY(m->mnuUndo->isEnabled());
    QVERIFY(!m->mnuRedo->isEnabled());
    QVERIFY(app().unsavedChanges);
    // Undo is switched off here so that the next check shows the release itself enables it again.
    m->mnuUndo->setEnabled(false);
    w->Picture1_MouseUp(1, 0, 10, 10);
    QVERIFY(m->mnuUndo->isEnabled());
    QCOMPARE(w->Picture1->picture(), shown);
    QVERIFY(!app().drawGraphLines);
    // A clear now restores the committed picture, line included.
    w->Picture1->canvas().cls();
    QCOMPARE(w->Picture1->image(), shown);
}

// With the right button (2) and tileDragging set, a move changes only the readout and the stamp
// position and draws nothing. The same move with the left button does stamp. The readout gives
// Text1 as the row (65 → 2) and Text2 as the column (95 → 3).
void DispatchTest::rightButtonMoveOnlyUpdatesReadOut() {
    AppFixture fx;
    fx.main();
    frmLayout* w = openLayout("A");
    w->Picture1->setPicture(solidImage({300, 300}, Qt::white));
    Forms::get<frmInfo>()->setCurrentTile(solidImage({30, 30}, Qt::black));
    app().toolKind = QStringLiteral("TileSet");
    app().tileDragging = true;
    const QImage before = w->Picture1->image();
    w->Picture1_MouseMove(2, 0, 95, 65);
    QCOMPARE(w->Picture1->image(), before);
    frmInfo* info = Forms::find<frmInfo>();
    QCOMPARE(info->Text1->text(), QStringLiteral("2"));
    QCOMPARE(info->Text2->text(), QStringLiteral("3"));
    // The snapped cell corners, 90 and 60, match the snap row of stampPosition.
    QCOMPARE(int(w->canvas().l), 90);
    QCOMPARE(int(w->canvas().s), 60);
    w->Picture1_MouseMove(1, 0, 95, 65);
    QVERIFY(w->Picture1->image() != before);
}

// A press followed by moves stamps one cell per position: 15, 45, 75 and 105 fall in cells 0 to 3.
// A single undo takes the whole drag away.
void DispatchTest::tileDragStampsAndUndoesAtOnce() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    frmLayout* w = openLayout("A");
    const QImage paper = solidImage({300, 300}, Qt::white);
    w->Picture1->setPicture(paper);
    QImage tile = solidImage({30, 30}, Qt::darkGreen);
    // The tile's top-left pixel is the key colour, so the paper must show through at each stamped
    // cell's corner.
    tile.setPixel(0, 0, 0xffff00ff);
    Forms::get<frmInfo>()->setCurrentTile(tile);
    app().toolKind = QStringLiteral("TileSet");

    // A move with no button places the stamp position over cell 0 before the press.
    w->Picture1_MouseMove(0, 0, 15, 15);
    w->Picture1_MouseDown(1, 0, 15, 15);
    for (int x : {45, 75, 105})
        w->Picture1_MouseMove(1, 0, float(x), 15);
    w->Picture1_MouseUp(1, 0, 105, 15);
    const QImage stamped = w->Picture1->image();
    for (int cell = 0; cell < 4; ++cell) {
        QCOMPARE(stamped.pixel(cell * 30, 0), 0xffffffffu); // magenta corner shows the paper
        QCOMPARE(stamped.pixel(cell * 30 + 1, 0), tile.pixel(1, 0));
    }
    // The point (125, 5) lies in cell 4, which the drag never reached.
    QCOMPARE(stamped.pixel(125, 5), 0xffffffffu); // nothing beyond the fourth cell
    QCOMPARE(w->Picture1->picture(), stamped);
    m->mnuUndo->trigger();
    QCOMPARE(w->Picture1->image(), paper);
    // Undo restores from a single snapshot, so repeating it gives the same picture and brings
    // nothing older back.
    m->mnuUndo->trigger(); // the same snapshot again: nothing changes
    QCOMPARE(w->Picture1->image(), paper);
}

// Real events go through Qt here. The press inside the canvas keeps the left button held while the
// pointer leaves it. The readout then reports (-31, -5) as column -1 and row 0, truncating the
// same way as CellFromPoint.
void DispatchTest::positionsOutsideTheCanvasAreReported() {
    AppFixture fx;
    fx.main();
    frmLayout* w = openLayout("A");
    QTest::mousePress(w->Picture1, Qt::LeftButton, {}, QPoint(40, 40));
    QMouseEvent move(QEvent::MouseMove, QPointF(-31, -5),
                     w->Picture1->mapToGlobal(QPointF(-31, -5)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w->Picture1, &move);
    QCOMPARE(Forms::find<frmInfo>()->Text2->text(), QStringLiteral("-1"));
    QCOMPARE(Forms::find<frmInfo>()->Text1->text(), QStringLiteral("0"));
    QTest::mouseRelease(w->Picture1, Qt::LeftButton, {}, QPoint(-31, -5));
}

// Setting a scroll bar's value moves Picture1 by minus that value. The vertical move replaces the
// starting offset of 8 rather than adding to it.
void DispatchTest::scrollBarsMoveTheCanvas() {
    AppFixture fx;
    fx.main();
    frmLayout* w = openLayout("A");
    QCOMPARE(w->Picture1->pos(), QPoint(0, 8));
    QCOMPARE(w->HScroll1->maximum(), 110);
    QCOMPARE(w->HScroll1->pageStep(), 10);
    QCOMPARE(w->VScroll1->maximum(), 350);
    QCOMPARE(w->VScroll1->pageStep(), 30);
    w->HScroll1->setValue(40);
    QCOMPARE(w->Picture1->x(), -40);
    w->VScroll1->setValue(90);
    QCOMPARE(w->Picture1->pos(), QPoint(-40, -90));
}

// The tile is keyed for stamping once per change of the tile box: after a
// mirror or a new choice the next stamp shows the new tile, never the one
// keyed before.
void DispatchTest::stampsFollowTheTileBox() {
    // Each stampAt call gives exactly one stamp, because move, press and release all happen at the
    // same point. keyedOnPaper turns key-coloured pixels white, which is what a keyed stamp of
    // that picture looks like on this white paper.
    AppFixture fx;
    fx.main();
    frmLayout* w = openLayout("A");
    const QImage paper = solidImage({300, 300}, Qt::white);
    w->Picture1->setPicture(paper);
    QImage tile = patternedImage({30, 30});
    tile.setPixel(0, 0, 0xffff00ff);
    frmInfo* info = Forms::get<frmInfo>();
    info->setCurrentTile(tile);
    app().toolKind = QStringLiteral("TileSet");
    // The move before the press sets the stamp position, as in tileDragStampsAndUndoesAtOnce.
    auto stampAt = [&](QPoint at) {
        QTest::mouseMove(w->Picture1, at);
        QTest::mousePress(w->Picture1, Qt::LeftButton, {}, at);
        QTest::mouseRelease(w->Picture1, Qt::LeftButton, {}, at);
    };
    auto cell = [&](int column) { return w->Picture1->image().copy(column * 30, 0, 30, 30); };
    auto keyedOnPaper = [&](QImage picture) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) == 0xffff00ff)
                    picture.setPixel(x, y, 0xffffffff);
        return picture;
    };

    stampAt({15, 15});
    QTest::mouseClick(info->Command2, Qt::LeftButton); // mirror left to right
    stampAt({45, 15});
    const QImage other = solidImage({30, 30}, Qt::darkBlue);
    info->setCurrentTile(other); // a palette's choice
    stampAt({75, 15});
    // This mirror acts on `other`. The tile set on the next line must then be stamped only as
    // mirrored by the second click, with nothing carried over from this one.
    QTest::mouseClick(info->Command3, Qt::LeftButton); // mirror top to bottom
    info->setCurrentTile(tile);
    QTest::mouseClick(info->Command3, Qt::LeftButton);
    stampAt({105, 15});

    QCOMPARE(cell(0), keyedOnPaper(tile));
    QCOMPARE(cell(1), keyedOnPaper(tile.mirrored(true, false)));
    // The value `other` has no key pixels, so it is compared as it is.
    QCOMPARE(cell(2), other);
    QCOMPARE(cell(3), keyedOnPaper(tile.mirrored(false, true)));
    // Everything to the right of cell 3, from x = 120 on, must still be the untouched paper.
    QCOMPARE(w->Picture1->image().copy(120, 0, 180, 300), paper.copy(120, 0, 180, 300));
}

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void eachWindowHasItsOwnSnapshot();
    void losingActivationDisablesUndo();
    void emptySnapshotDoesNothing();
    void redoIsNeverEnabled();
    void undoRestoresEachOperationExactly();
    void textPreviewLeavesOnlyTheLastOne();
};

// Both windows stamp at (0, 0). A is then shown again so that it becomes the window Undo acts on,
// and only A goes back to white.
void UndoTest::eachWindowHasItsOwnSnapshot() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    frmLayout* a = openLayout("A");
    frmLayout* b = openLayout("B");
    a->Picture1->setPicture(solidImage({90, 90}, Qt::white));
    b->Picture1->setPicture(solidImage({90, 90}, Qt::yellow));
    Forms::get<frmInfo>()->setCurrentTile(solidImage({30, 30}, Qt::black));
    app().toolKind = QStringLiteral("TileSet");
    for (frmLayout* w : {a, b}) {
        w->Picture1_MouseDown(1, 0, 0, 0);
        w->Picture1_MouseUp(1, 0, 0, 0);
    }
    const QImage stampedA = a->Picture1->image();
    a->Show();
    settle();
    m->mnuUndo->setEnabled(true);
    m->mnuUndo->trigger();
    QCOMPARE(a->Picture1->image(), solidImage({90, 90}, Qt::white));
    QVERIFY(b->Picture1->image() != solidImage({90, 90}, Qt::yellow)); // B keeps its stamp
    // This shows that A's stamp really changed the picture, so the return to white is a real undo.
    QVERIFY(stampedA != solidImage({90, 90}, Qt::white));
}

// Activating a child window that is not a layout disables both Undo and mnubmp.
void UndoTest::losingActivationDisablesUndo() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    frmLayout* a = openLayout("A");
    a->Picture1_MouseDown(1, 0, 0, 0);
    a->Picture1_MouseUp(1, 0, 0, 0);
    QVERIFY(m->mnuUndo->isEnabled());
    QVERIFY(m->mnubmp->isEnabled());
    frmInfo::ensureLoaded(); // the Information box becomes the active child
    settle();
    QVERIFY(!m->mnuUndo->isEnabled());
    QVERIFY(!m->mnubmp->isEnabled());
}

// The press enables Undo even though there is no snapshot, and triggering it leaves the picture
// exactly as it was set.
void UndoTest::emptySnapshotDoesNothing() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    frmLayout* a = openLayout("A");
    a->Picture1->setPicture(solidImage({90, 90}, Qt::cyan));
    app().toolKind.clear();
    a->Picture1_MouseDown(1, 0, 0, 0); // no tool: no snapshot, Undo enabled all the same
    QVERIFY(m->mnuUndo->isEnabled());
    m->mnuUndo->trigger();
    QCOMPARE(a->Picture1->image(), solidImage({90, 90}, Qt::cyan));
}

// Neither an undo nor Ctrl+R enables Redo.
void UndoTest::redoIsNeverEnabled() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    frmLayout* a = openLayout("A");
    a->Picture1_MouseDown(1, 0, 0, 0);
    a->Picture1_MouseUp(1, 0, 0, 0);
    m->mnuUndo->trigger();
    QVERIFY(!m->mnuRedo->isEnabled());
    QTest::keyClick(m, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(!m->mnuRedo->isEnabled());
}

// A run of operations as the user makes them, with Ctrl+Z between some: the
// snapshot's memory is reused from one operation to the next, yet each undo
// gives back exactly the canvas before the last operation, and the drawing
// under way never reaches the committed picture or the snapshot.
void UndoTest::undoRestoresEachOperationExactly() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    frmLayout* w = openLayout("A");
    w->Picture1->setPicture(patternedImage({200, 200}));
    w->Picture1->canvas().setForeColor(Qt::red);
    m->DrawCombo->setCurrentIndex(0);
    m->FillCombo->setCurrentIndex(1);
    m->ObjectCombo->setCurrentIndex(0); // a line
    Forms::get<frmInfo>()->setCurrentTile(solidImage({30, 30}, Qt::darkGreen));
    // This is held by reference, so each later comparison reads the canvas as it is at that
    // moment.
    const QImage& shown = w->Picture1->image();
    // Images kept by the test are deep copies: a shared one would keep the
    // canvas from reusing its memory.
    auto drag = [&](const QString& toolKind, QPoint from, QPoint to) {
        app().toolKind = toolKind;
        QTest::mouseMove(w->Picture1, from);
        const QImage before = shown.copy();
        QTest::mousePress(w->Picture1, Qt::LeftButton, {}, from);
        for (const QPoint& at : {(from + to) / 2, to}) {
            QMouseEvent move(QEvent::MouseMove, at, w->Picture1->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w->Picture1, &move);
        }
        QVERIFY2(shown != before, qPrintable(toolKind));
        QCOMPARE(w->Picture1->picture(), before);
        QCOMPARE(w->SavePic1->picture(), before);
        QTest::mouseRelease(w->Picture1, Qt::LeftButton, {}, to);
        QCOMPARE(w->Picture1->picture(), shown);
        // Everything beyond the drag's reach is as it was.
        const QRect reach = QRect(from, to).normalized().adjusted(-31, -31, 31, 31);
        QCOMPARE(blackedOut(shown, reach), blackedOut(before, reach));
    };
    auto undo = [&] { QTest::keyClick(m, Qt::Key_Z, Qt::ControlModifier); };

    drag(QStringLiteral("TileSet"), {15, 15}, {75, 15});
    drag(QStringLiteral("Draw"), {10, 100}, {190, 150});
    drag(QStringLiteral("Pencil"), {20, 180}, {180, 40});
    QImage previous = shown.copy();
    drag(QStringLiteral("TileSet"), {105, 105}, {165, 165});
    // A failed QVERIFY or QCOMPARE inside the lambda returns only from the lambda, so the test
    // checks here whether anything has failed before going on.
    QVERIFY(!QTest::currentTestFailed());
    undo();
    QCOMPARE(shown, previous);
    QCOMPARE(w->Picture1->picture(), previous);
    undo(); // the same snapshot again
    QCOMPARE(shown, previous);

    drag(QStringLiteral("Draw"), {190, 10}, {10, 190});
    drag(QStringLiteral("TileSet"), {45, 135}, {45, 195});
    previous = shown.copy();
    drag(QStringLiteral("Pencil"), {5, 5}, {195, 195});
    QVERIFY(!QTest::currentTestFailed());
    undo();
    QCOMPARE(shown, previous);
    // The press of this drag takes its snapshot from the restored `previous`, so undoing it
    // returns to `previous` again.
    drag(QStringLiteral("Draw"), {2, 2},
         {197, 2}); // (0, 0) would press at QTest's default, the centre
    undo();
    QCOMPARE(shown, previous);
}

// A label follows the pointer: each preview clears the one before (the
// picture copied back into the shown image's own memory once the canvas has
// some), and Undo takes each placed label away.
void UndoTest::textPreviewLeavesOnlyTheLastOne() {
    // Each placement moves a "12" label through four points with no button held. After every move,
    // the 40 × 30 area at the pointer must differ from the canvas before the placement, while
    // everything outside it matches; so each earlier preview has been cleared. The release then
    // places the label.
    resetAppState();
    Canvas canvas, snapshot;
    LayoutCanvas target(canvas, snapshot);
    canvas.setPicture(patternedImage({200, 120}));
    canvas.setForeColor(Qt::red);
    CanvasInputs in;
    in.placedText = QStringLiteral("12");
    QList<QImage> before; // the canvas before each placement
    auto place = [&](QPoint at) {
        before << canvas.image().copy();
        app().toolKind = QStringLiteral("Footnotes");
        for (const QPoint& p : {QPoint(5, 5), QPoint(150, 80), QPoint(60, 30), at}) {
            target.move(0, 0, float(p.x()), float(p.y()), in);
            const QRect label(p, QSize(40, 30));
            QVERIFY(blackedOut(canvas.image(), label) != canvas.image());
            QCOMPARE(blackedOut(canvas.image(), label), blackedOut(before.last(), label));
        }
        target.release(1, 0, float(at.x()), float(at.y()), in);
        // With no window around the canvas, the test commits the canvas itself and checks that the
        // committed picture matches the shown one.
        canvas.commit();
        QCOMPARE(canvas.picture(), canvas.image());
    };

    for (const QPoint& at : {QPoint(10, 10), QPoint(100, 50), QPoint(140, 80)})
        place(at);
    QVERIFY(!QTest::currentTestFailed());
    // Consecutive entries differ, so each placed label stayed in the picture.
    QVERIFY(before[0] != before[1] && before[1] != before[2]); // each label stayed
    target.undo();
    // The undo takes away only the third label, giving the canvas as it was before that placement.
    QCOMPARE(canvas.image(), before[2]);
}

VELLUM_TEST(PointerTest);
VELLUM_TEST(DispatchTest);
VELLUM_TEST(UndoTest);
#include "tst_layoutcanvas.moc"
