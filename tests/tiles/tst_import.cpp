/*
 * Drives the two import windows through the main window's Show menu and checks what they do with
 * tile files. A scripted dialog object answers for the user: each load queues a file answer,
 * clicks the window's load button, and the test then reads the button faces, the Information box's
 * current tile, the tool kind and the status mode. The tile-set window cuts a picture into 24
 * cells shown on buttons Command25 to Command48. The large-tile window puts a whole picture behind
 * its single button. The stamp tests then click a map to see how the chosen tile is drawn.
 */
#include "TestFixtures.h"
#include "TestImages.h"
#include "TestRegistry.h"
#include "TileSetFixtures.h"
#include "UserClose.h"

#include "canvas/PictureBox.h"
#include "canvas/frmInfo.h"
#include "canvas/frmLayout.h"
#include "shell/AppState.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "tiles/frmImport.h"
#include "tiles/frmImportLargeTile.h"
#include "tileset/TileSetImage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace vellum;

namespace {

// Face of every tile-set button before anything is loaded. It is also the tile that a click on an
// unloaded button selects, so the tests compare with it to tell an untouched cell from a loaded
// one.
const QImage kNearWhite = solidImage({30, 30}, QColor(253, 252, 252));

// The current tile is the picture in the Information box's Picture2, and each check of what a
// click selected reads it from here.
QImage currentTile() {
    return Forms::find<frmInfo>()->Picture2->picture();
}

// Enables the Show menu before triggering Import, then looks the form up. The result is null if
// the trigger did not load it, which is why callers check it.
frmImport* showImport(MDIForm1* m) {
    m->setShowMenuEnabled(true);
    m->mnuImport->trigger();
    return Forms::find<frmImport>();
}

// The answer must be queued before the click, because the load button opens the file dialog during
// the click and takes the next queued answer; std::nullopt is the cancelled dialog.
void loadTileSet(AppFixture& fx, frmImport* window, const std::optional<QString>& file) {
    fx.dialogs.fileAnswers.enqueue(file);
    QTest::mouseClick(window->cmdload, Qt::LeftButton);
}

// A tile set whose cells are the slotTile pictures, mirrored left to right
// when `other`, so two sets differ in every cell.
QString writeTileSet(AppFixture& fx, const QString& name, QSize size = {90, 240},
                     bool other = false, const char* format = "BMP") {
    // The size decides how many cells the picture holds: the default 90 x 240 fills all 24
    // buttons, while a smaller picture is cut short.
    QImage image = paintedTileSet(size);
    if (other)
        image = image.mirrored(true, false);
    const QString file = fx.path(name);
    // The file keeps its .vts name whatever the format, so the PNG row shows that loading goes by
    // content rather than by extension.
    image.save(file, format);
    return file;
}

// Cuts the 30 x 30 cell of a slot out of a whole tile-set picture, at the origin
// tileset::cellOrigin gives. It yields the expected faces for the mirrored sets.
QImage cellOf(const QImage& image, int slot) {
    return image.copy(QRect(tileset::cellOrigin(slot), QSize(30, 30)));
}

} // namespace

// Tile-set import window: its layout, loading, selection through its buttons, and what a title-bar
// close does to it.
class ImportTileSetTest : public QObject {
    Q_OBJECT
private slots:
    void windowHoldsNearWhiteButtonsAtFirst();
    void loadingFillsEveryButton_data();
    void loadingFillsEveryButton();
    void buttonsSelectTheirTile_data();
    void buttonsSelectTheirTile();
    void failuresEndTheLoadingSilently();
    void closedByItsTitleBarTheWindowLosesItsTiles_data();
    void closedByItsTitleBarTheWindowLosesItsTiles();
    void closedInformationBoxComesBack();
};

void ImportTileSetTest::windowHoldsNearWhiteButtonsAtFirst() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    frmImport* w = showImport(m);
    QVERIFY(w && w->isShown());
    QVERIFY(m->mnuImport->isChecked());
    QCOMPARE(w->size(), QSize(139, 366));
    QCOMPARE(w->Frame1->title(), QStringLiteral("Import Tile Set"));
    QCOMPARE(w->Picture1->geometry(), QRect(0, 0, 137, 345));
    QCOMPARE(w->cmdload->text(), QStringLiteral("LOAD TILE SET"));
    QCOMPARE(w->cmdload->geometry(), QRect(0, 344, 137, 17));
    QCOMPARE(w->Frame1->findChildren<QToolButton*>().size(), 24);
    // Buttons are named by slot plus 24. Their grid place is the cell origin divided by 30, so a
    // cell at (30, 60) is column 1, row 2, and its button sits at (48, 96), 41 pixels square on a
    // 40-pixel pitch.
    for (int slot = 1; slot <= 24; ++slot) {
        auto* b = w->Frame1->findChild<QToolButton*>(QStringLiteral("Command%1").arg(24 + slot));
        QVERIFY(b);
        const QPoint cell = tileset::cellOrigin(slot) / 30;
        QCOMPARE(b->geometry(), QRect(8 + 40 * cell.x(), 16 + 40 * cell.y(), 41, 41));
        QCOMPARE(w->buttonPicture(24 + slot), kNearWhite);
    }
}

void ImportTileSetTest::loadingFillsEveryButton_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("bitmap") << QSize(90, 240) << QByteArray("BMP");
    QTest::newRow("png") << QSize(90, 240) << QByteArray("PNG");
    QTest::newRow("larger bitmap") << QSize(120, 300) << QByteArray("BMP");
}

// Loading fills the buttons but leaves the current tile, the tool kind and
// the status mode alone: only a click on a button selects.
void ImportTileSetTest::loadingFillsEveryButton() {
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    AppFixture fx;
    MDIForm1* m = fx.main();
    frmImport* w = showImport(m);
    // Selects slot 6 (Command30) before loading, so the current tile is the near-white face and
    // the later check can show that loading did not replace it.
    QTest::mouseClick(w->button(30), Qt::LeftButton);
    // These are values a tile selection would overwrite, so finding them unchanged after the load
    // shows that the load selected nothing.
    app().toolKind = QStringLiteral("Draw");
    m->setStatusMode(QStringLiteral("Box"));

    loadTileSet(fx, w, writeTileSet(fx, "set.vts", size, false, format.constData()));
    const auto opens = fx.dialogs.callsOf(ScriptedDialogs::Kind::OpenFile);
    QCOMPARE(opens.size(), 1);
    // The open dialog gets the tile-set filter and no preset file name.
    QCOMPARE(opens[0].file.filter, QStringLiteral("Vellum Tiles (*.vts)|*.vts|*.*"));
    QCOMPARE(opens[0].file.fileName, QString());
    for (int slot = 1; slot <= 24; ++slot)
        QCOMPARE(w->buttonPicture(24 + slot), slotTile(slot));
    QCOMPARE(currentTile(), kNearWhite);
    QCOMPARE(app().toolKind, QStringLiteral("Draw"));
    QCOMPARE(m->statusMode(), QStringLiteral("Box"));
    QVERIFY(fx.dialogs.messageTexts().isEmpty());
}

void ImportTileSetTest::buttonsSelectTheirTile_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("status");
    // Command25 (slot 1) puts the status bar in Tile Mode, while the other buttons listed set
    // Import Tiles, so both outcomes are covered.
    QTest::newRow("Command25") << 1 << "Tile Mode";
    QTest::newRow("Command26") << 2 << "Import Tiles";
    QTest::newRow("Command33") << 9 << "Import Tiles";
    QTest::newRow("Command48") << 24 << "Import Tiles";
}

void ImportTileSetTest::buttonsSelectTheirTile() {
    QFETCH(int, slot);
    QFETCH(QString, status);
    AppFixture fx;
    MDIForm1* m = fx.main();
    frmImport* w = showImport(m);
    loadTileSet(fx, w, writeTileSet(fx, "set.vts"));
    // A status unlike both expected values, so the check proves the click set it.
    m->setStatusMode(QStringLiteral("Line"));
    QTest::mouseClick(w->button(24 + slot), Qt::LeftButton);
    QCOMPARE(currentTile(), slotTile(slot));
    QCOMPARE(Forms::find<frmInfo>()->Picture1->picture(), slotTile(slot));
    QCOMPARE(app().toolKind, QStringLiteral("TileSet"));
    QCOMPARE(m->statusMode(), status);
}

// A picture too small for every cell fills the cells before the first that
// does not fit; the others keep the tiles loaded before. Unreadable files
// and a cancelled dialog change nothing. Nothing is said.
void ImportTileSetTest::failuresEndTheLoadingSilently() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    frmImport* w = showImport(m);
    loadTileSet(fx, w, writeTileSet(fx, "first.vts"));
    // Expected picture of a mirrored set. The short file is mirrored too, so comparing its cells
    // with these shows which buttons the second load reached.
    const QImage second = paintedTileSet().mirrored(true, false);
    loadTileSet(fx, w, writeTileSet(fx, "short.vts", {90, 100}, true));
    // Cells fill in tileset::visitOrder, not by slot number. The 90 x 100 picture reaches the
    // first 9 cells of that order, and from the tenth on the buttons keep the first load's tiles.
    for (int i = 0; i < 24; ++i) {
        const int slot = tileset::visitOrder()[std::size_t(i)];
        QCOMPARE(w->buttonPicture(24 + slot), i < 9 ? cellOf(second, slot) : slotTile(slot));
    }
    // Four failing loads follow: text that is no picture, a file that does not exist, a file
    // holding only bitmapHeader's output for a 16000 x 16000 24-bit picture, and a cancelled
    // dialog.
    writeAll(fx.path("broken.vts"), "no picture here");
    loadTileSet(fx, w, fx.path("broken.vts"));
    loadTileSet(fx, w, fx.path("missing.vts"));
    writeAll(fx.path("huge.vts"), bitmapHeader({16000, 16000}, 24));
    loadTileSet(fx, w, fx.path("huge.vts"));
    loadTileSet(fx, w, std::nullopt);
    // Slot 24 still shows the first load and slot 1 the short load, so none of the failures
    // touched a button.
    QCOMPARE(w->buttonPicture(48), slotTile(24));
    QCOMPARE(w->buttonPicture(25), cellOf(second, 1));
    // Six opens (first, short, broken, missing, huge, cancelled) show that every failed load still
    // reached the dialog, yet no message followed.
    QCOMPARE(fx.dialogs.callsOf(ScriptedDialogs::Kind::OpenFile).size(), 6);
    QVERIFY(fx.dialogs.messageTexts().isEmpty());

    // A second full load replaces every picture.
    loadTileSet(fx, w, writeTileSet(fx, "other.vts", {90, 240}, true));
    for (int slot = 1; slot <= 24; ++slot)
        QCOMPARE(w->buttonPicture(24 + slot), cellOf(second, slot));
}

// Rows cover both title-bar closes on the tile-set window and the close button on the large-tile
// window.
void ImportTileSetTest::closedByItsTitleBarTheWindowLosesItsTiles_data() {
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("ctrlF4");
    QTest::newRow("Import Tile Set, close button") << false << false;
    QTest::newRow("Import Tile Set, Ctrl+F4") << false << true;
    QTest::newRow("Import Large Tiles, close button") << true << false;
}

// Hiding through the Show menu keeps the tiles. A close from the title bar
// unloads the window but leaves the mark: the next choice only clears the
// mark, the one after shows the window afresh.
void ImportTileSetTest::closedByItsTitleBarTheWindowLosesItsTiles() {
    QFETCH(bool, large);
    QFETCH(bool, ctrlF4);
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->setShowMenuEnabled(true);
    QAction* item = large ? m->mnuLarge : m->mnuImport;
    // The form is looked up afresh each time, because a title-bar close unloads it and a kept
    // pointer would no longer name the shown window.
    auto window = [large]() -> PaletteForm* {
        if (large)
            return Forms::find<frmImportLargeTile>();
        return Forms::find<frmImport>();
    };
    // Button whose face is checked: Command30 (slot 6) on the tile-set window, and the only
    // button, Command1, on the large one.
    const int command = large ? 1 : 30;
    item->trigger();
    fx.dialogs.fileAnswers.enqueue(writeTileSet(fx, "set.vts"));
    QTest::mouseClick(window()->findChild<QPushButton*>("cmdload"), Qt::LeftButton);
    // The loaded face must be a real picture, not the empty or near-white start face, so that
    // keeping it across hide and show proves something.
    const QImage loaded = window()->buttonPicture(command);
    QVERIFY(!loaded.isNull() && loaded != kNearWhite);

    item->trigger(); // hide
    QVERIFY(!window()->isShown());
    QVERIFY(!item->isChecked());
    item->trigger(); // show again, tiles kept
    QVERIFY(window()->isShown());
    QCOMPARE(window()->buttonPicture(command), loaded);

    if (ctrlF4)
        user_close::pressCtrlF4(window());
    else
        QVERIFY(user_close::clickCloseButton(window()));
    settle();
    QVERIFY(!window());
    QVERIFY(item->isChecked());
    item->trigger();
    QVERIFY(!item->isChecked());
    // Either outcome passes here: the clearing trigger may leave the form unloaded or load it
    // hidden.
    QVERIFY(!window() || !window()->isShown());
    item->trigger();
    QVERIFY(item->isChecked());
    QVERIFY(window()->isShown());
    // The start faces differ by window: a null picture on the large tile, near-white on the tile
    // set.
    QCOMPARE(window()->buttonPicture(command), large ? QImage() : kNearWhite);
}

void ImportTileSetTest::closedInformationBoxComesBack() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    frmImport* w = showImport(m);
    loadTileSet(fx, w, writeTileSet(fx, "set.vts"));
    Forms::get<frmInfo>()->Show();
    settle();
    // The Information box is closed from its title bar and found unloaded; a click on Command40
    // (slot 16) then brings it back, shown, holding that slot's tile.
    QVERIFY(user_close::clickCloseButton(Forms::find<frmInfo>()));
    settle();
    QVERIFY(!Forms::isLoaded<frmInfo>());
    QTest::mouseClick(w->button(40), Qt::LeftButton);
    frmInfo* info = Forms::find<frmInfo>();
    QVERIFY(info && info->isShown());
    QCOMPARE(currentTile(), slotTile(16));
}

// Large-tile import window: one button that holds a whole picture.
class ImportLargeTileTest : public QObject {
    Q_OBJECT
private slots:
    void windowHasOneLargeButton();
    void wholePictureBecomesTheCurrentTile();
    void unreadablePictureEndsSilently();
};

void ImportLargeTileTest::windowHasOneLargeButton() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->setShowMenuEnabled(true);
    m->mnuLarge->trigger();
    frmImportLargeTile* w = Forms::find<frmImportLargeTile>();
    QVERIFY(w && w->isShown());
    QVERIFY(m->mnuLarge->isChecked());
    QCOMPARE(w->size(), QSize(138, 181));
    QCOMPARE(w->Frame1->title(), QStringLiteral("Import Large Tile"));
    QCOMPARE(w->Frame1->geometry(), QRect(0, 0, 137, 177));
    QCOMPARE(w->Command1->geometry(), QRect(8, 24, 123, 123));
    QCOMPARE(w->Command1->toolTip(), QStringLiteral("Wall1"));
    QCOMPARE(w->cmdload->text(), QStringLiteral("LOAD LARGE TILE "));
    QCOMPARE(w->cmdload->geometry(), QRect(8, 152, 121, 17));
    // Before any load the single button has no picture at all, unlike the near-white faces of the
    // tile-set window.
    QVERIFY(w->buttonPicture(1).isNull());
}

// A 300 x 200 picture is the current tile at 300 x 200; the button face
// shows its middle.
void ImportLargeTileTest::wholePictureBecomesTheCurrentTile() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->setShowMenuEnabled(true);
    m->mnuLarge->trigger();
    frmImportLargeTile* w = Forms::find<frmImportLargeTile>();
    // A 300 x 200 picture is far larger than a 30 x 30 cell, so the checks show that it is neither
    // cut nor scaled when it becomes the tile.
    const QImage building = patternedImage({300, 200});
    building.save(fx.path("building.bmp"), "BMP");
    fx.dialogs.fileAnswers.enqueue(fx.path("building.bmp"));
    QTest::mouseClick(w->cmdload, Qt::LeftButton);
    const auto opens = fx.dialogs.callsOf(ScriptedDialogs::Kind::OpenFile);
    QCOMPARE(opens.size(), 1);
    // Its filter differs from the tile-set window's: bitmaps first, then every file.
    QCOMPARE(opens[0].file.filter, QStringLiteral("BITMAP(*.bmp)|*.bmp|*.*"));
    QCOMPARE(opens[0].file.fileName, QString());
    QCOMPARE(currentTile(), building);
    QCOMPARE(Forms::find<frmInfo>()->Picture2->size(), QSize(300, 200));
    QCOMPARE(app().toolKind, QStringLiteral("TileSet"));
    QCOMPARE(m->statusMode(), QStringLiteral("Tile Mode"));
    QCOMPARE(w->Command1->iconSize(), QSize(117, 117));

    // Another tile chosen, then the large one again.
    frmInfo::ensureLoaded()->setCurrentTile(kNearWhite);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QCOMPARE(currentTile(), building);
}

void ImportLargeTileTest::unreadablePictureEndsSilently() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->setShowMenuEnabled(true);
    m->mnuLarge->trigger();
    frmImportLargeTile* w = Forms::find<frmImportLargeTile>();
    // A successful load sets Tile Mode, so finding Box still set shows that the unreadable file
    // stopped the load before that step.
    m->setStatusMode(QStringLiteral("Box"));
    writeAll(fx.path("notes.bmp"), "no picture");
    fx.dialogs.fileAnswers.enqueue(fx.path("notes.bmp"));
    QTest::mouseClick(w->cmdload, Qt::LeftButton);
    QVERIFY(w->buttonPicture(1).isNull());
    QCOMPARE(m->statusMode(), QStringLiteral("Box"));
    QVERIFY(fx.dialogs.messageTexts().isEmpty());
}

// Imported tiles on a map: magenta is transparent, a large tile is stamped
// in one piece, and an empty current tile stamps nothing.
class ImportStampTest : public QObject {
    Q_OBJECT
private slots:
    void magentaPixelsLeaveTheMapShowing();
    void largeTileIsStampedWhole();
    void emptyLargeTileStampsNothing();
};

void ImportStampTest::magentaPixelsLeaveTheMapShowing() {
    AppFixture fx;
    frmLayout* map = fx.newScenarioWithMap(QStringLiteral("Cave"));
    QVERIFY(map);
    frmImport* w = showImport(mainForm());
    loadTileSet(fx, w, writeTileSet(fx, "set.vts"));
    QTest::mouseClick(w->button(29), Qt::LeftButton); // slot 5
    const QImage before = map->Picture1->image();
    // A click at (100, 100) lands in the cell starting at (90, 90), since 100 / 30 = 3 and 3 × 30
    // = 90.
    clickCanvasAt(map, {100, 100});
    const QImage after = map->Picture1->image();
    const QImage tile = slotTile(5);
    // Uniting the changed area with the cell gives back the cell only if every change lies inside
    // it.
    QCOMPARE(changedBounds(before, after).united(QRect(90, 90, 30, 30)), QRect(90, 90, 30, 30));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // Pure magenta tile pixels must show the map as it was before the stamp; all other
            // pixels show the tile.
            const bool magenta = tile.pixel(x, y) == qRgb(255, 0, 255);
            QCOMPARE(after.pixel(90 + x, 90 + y),
                     magenta ? before.pixel(90 + x, 90 + y) : tile.pixel(x, y));
        }
}

void ImportStampTest::largeTileIsStampedWhole() {
    AppFixture fx;
    frmLayout* map = fx.newScenarioWithMap(QStringLiteral("Town"));
    QVERIFY(map);
    MDIForm1* m = mainForm();
    m->mnuLarge->trigger();
    const QImage building = patternedImage({300, 200});
    building.save(fx.path("building.png"), "PNG");
    fx.dialogs.fileAnswers.enqueue(fx.path("building.png"));
    QTest::mouseClick(Forms::find<frmImportLargeTile>()->cmdload, Qt::LeftButton);
    // A click at (40, 70) puts the large tile's corner at (30, 60), the cell holding the click,
    // and the whole 300 x 200 picture is drawn from there.
    clickCanvasAt(map, {40, 70});
    QCOMPARE(map->Picture1->image().copy(30, 60, 300, 200), building);
}

void ImportStampTest::emptyLargeTileStampsNothing() {
    AppFixture fx;
    frmLayout* map = fx.newScenarioWithMap(QStringLiteral("Hall"));
    QVERIFY(map);
    MDIForm1* m = mainForm();
    m->mnuLarge->trigger();
    // Clicking Command1 with nothing loaded still selects the tile tool and Tile Mode, so the
    // empty stamp is really attempted and must leave the map as it was.
    QTest::mouseClick(Forms::find<frmImportLargeTile>()->Command1, Qt::LeftButton);
    QCOMPARE(app().toolKind, QStringLiteral("TileSet"));
    QCOMPARE(m->statusMode(), QStringLiteral("Tile Mode"));
    const QImage before = map->Picture1->image();
    clickCanvasAt(map, {100, 100});
    QCOMPARE(map->Picture1->image(), before);
}

VELLUM_TEST(ImportTileSetTest);
VELLUM_TEST(ImportLargeTileTest);
VELLUM_TEST(ImportStampTest);
#include "tst_import.moc"
