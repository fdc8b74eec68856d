/*
 * Checks the built-in tile palettes, the door and stairs option dialogs, and the Information box
 * that holds the current tile. A palette button click puts its picture into the Information box's
 * Picture2 and sets the tool kind to TileSet; most buttons also set Tile Mode. The door and stairs
 * buttons instead open a dialog whose OK sets the tile. A map window then stamps that tile where
 * the pointer goes down and up. Palette tests open windows through the Show menu, while the dialog
 * and box tests load forms directly with Forms::get.
 */
#include "TestFixtures.h"
#include "TestImages.h"
#include "TestRegistry.h"
#include "UserClose.h"

#include "canvas/PictureBox.h"
#include "canvas/frmIcons.h"
#include "canvas/frmInfo.h"
#include "canvas/frmLayout.h"
#include "shell/AppState.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "tiles/TileArt.h"
#include "tiles/frmDoptions.h"
#include "tiles/frmDungeonTiles.h"
#include "tiles/frmStairs.h"
#include "tiles/frmTownship.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace vellum;

namespace {
// Current tile as the Information box shows it in Picture2; every selection check reads its result
// here.
QImage currentTile() {
    return Forms::find<frmInfo>()->Picture2->picture();
}
} // namespace

// Tile Set 1 and Tile Set 2 palettes: layout, selection, the Show menu marks, and the map-type
// rule.
class PaletteTest : public QObject {
    Q_OBJECT
private slots:
    void tileSet1Buttons();
    void tileSet2Buttons();
    void selectingATile();
    void doorsAndStairsKeepTheTileUntilOK();
    void waterAndFourWayWallKeepTheStatus();
    void closedInformationBoxComesBack();
    void closingClearsTheMarkAndReopensAtTheLeftEdge();
    void rightReleaseOverTheFrame();
    void tileSet1FollowsTheMapType();
};

void PaletteTest::tileSet1Buttons() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->setShowMenuEnabled(true);
    m->mnuDungeon->trigger();
    frmDungeonTiles* p = Forms::find<frmDungeonTiles>();
    QVERIFY(p && p->isShown());
    QVERIFY(m->mnuDungeon->isChecked());
    QCOMPARE(p->Frame1->title(), QStringLiteral("Tile Set 1"));
    QCOMPARE(p->size(), QSize(137, 267));
    // Tile Set 1 has 18 buttons whose faces are art::dungeonTile(n) by button number, as the loop
    // below checks.
    QCOMPARE(p->findChildren<QToolButton*>().size(), 18);
    QCOMPARE(p->button(1)->geometry(), QRect(8, 16, 41, 41));
    QCOMPARE(p->button(14)->geometry(), QRect(88, 56, 41, 41));
    QCOMPARE(p->button(12)->toolTip(), QStringLiteral("Clear Tile"));
    QCOMPARE(p->button(12)->geometry().topLeft(), QPoint(48, 216));
    QCOMPARE(p->button(18)->text(), QStringLiteral("Stairs"));
    QCOMPARE(p->button(16)->toolTip(), QStringLiteral("Pillar"));
    for (int n = 1; n <= 18; ++n)
        QCOMPARE(p->buttonPicture(n), art::dungeonTile(n));
    QVERIFY(Forms::isLoaded<frmInfo>()); // loading Tile Set 1 brings the Information box
}

void PaletteTest::tileSet2Buttons() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->setShowMenuEnabled(true);
    m->mnuTown->trigger();
    frmTownship* p = Forms::find<frmTownship>();
    QVERIFY(p && p->isShown());
    QCOMPARE(p->Frame1->title(), QStringLiteral("Tile Set 2"));
    // Tile Set 2 has 36 buttons. Button 36 at (88, 456) is 8 + 40 × 2 and 16 + 40 × 11, so the
    // last row ends at 456 + 41 = 497, and the picture and frame reach 505 and 513 to hold it.
    QCOMPARE(p->findChildren<QToolButton*>().size(), 36);
    QCOMPARE(p->Picture1->geometry(), QRect(0, 0, 137, 505));
    QCOMPARE(p->Frame1->geometry(), QRect(0, 0, 137, 513));
    QCOMPARE(p->button(36)->geometry(), QRect(88, 456, 41, 41));
    QCOMPARE(p->button(3)->toolTip(), QStringLiteral("Earth Floor"));
    // Buttons 25 and 26 show the same art, while 24 and 28 differ.
    QCOMPARE(p->buttonPicture(25), p->buttonPicture(26));
    QVERIFY(p->buttonPicture(24) != p->buttonPicture(28));
}

void PaletteTest::selectingATile() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->setShowMenuEnabled(true);
    m->mnuTown->trigger();
    frmTownship* p = Forms::find<frmTownship>();
    // Button 22 puts townTile(22) into both Information box pictures, selects the tile tool and
    // sets Tile Mode.
    QTest::mouseClick(p->button(22), Qt::LeftButton);
    QCOMPARE(currentTile(), art::townTile(22));
    QCOMPARE(Forms::find<frmInfo>()->Picture1->picture(), art::townTile(22));
    QCOMPARE(app().toolKind, QStringLiteral("TileSet"));
    QCOMPARE(m->statusMode(), QStringLiteral("Tile Mode"));
}

void PaletteTest::doorsAndStairsKeepTheTileUntilOK() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->setShowMenuEnabled(true);
    m->mnuDungeon->trigger();
    frmDungeonTiles* p = Forms::find<frmDungeonTiles>();
    // A plain tile is selected first, and then tool and status are set to other values, so the
    // checks after Doors show which of them its click changes.
    QTest::mouseClick(p->button(1), Qt::LeftButton);
    m->setStatusMode(QStringLiteral("Box"));
    app().toolKind = QStringLiteral("Draw");

    QTest::mouseClick(p->button(15), Qt::LeftButton); // Doors
    // Doors switches tool and status at once but leaves the current tile alone until the dialog's
    // OK; Exit keeps it as it was.
    QCOMPARE(app().toolKind, QStringLiteral("TileSet"));
    QCOMPARE(m->statusMode(), QStringLiteral("Tile Mode"));
    QCOMPARE(currentTile(), art::dungeonTile(1));
    frmDoptions* doors = Forms::find<frmDoptions>();
    QVERIFY(doors && doors->isShown());
    QTest::mouseClick(doors->cmdExit, Qt::LeftButton);
    QCOMPARE(currentTile(), art::dungeonTile(1));

    QTest::mouseClick(p->button(15), Qt::LeftButton);
    QTest::mouseClick(Forms::find<frmDoptions>()->cmdOk, Qt::LeftButton);
    // OK with the dialog's defaults gives the stock west door, picdw.
    QCOMPARE(currentTile(), Forms::get<frmIcons>()->stockPicture("picdw"));

    QTest::mouseClick(p->button(18), Qt::LeftButton); // Stairs
    frmStairs* stairs = Forms::find<frmStairs>();
    QVERIFY(stairs && stairs->isShown());
    QCOMPARE(currentTile(), Forms::get<frmIcons>()->stockPicture("picdw"));
    QTest::mouseClick(stairs->Option3, Qt::LeftButton); // Down to East
    QTest::mouseClick(stairs->cmdOK, Qt::LeftButton);
    QCOMPARE(currentTile(), Forms::get<frmIcons>()->stockPicture("picstairse"));
    // East stairs span two cells, so both the tile and Picture2 become 60 x 30.
    QCOMPARE(currentTile().size(), QSize(60, 30));
    QCOMPARE(Forms::find<frmInfo>()->Picture2->size(), QSize(60, 30));
}

void PaletteTest::waterAndFourWayWallKeepTheStatus() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->setShowMenuEnabled(true);
    m->mnuDungeon->trigger();
    m->mnuTown->trigger();
    m->setStatusMode(QStringLiteral("Line"));
    // Button 17 on either palette changes the tile and the tool but keeps whatever status was set.
    QTest::mouseClick(Forms::find<frmDungeonTiles>()->button(17), Qt::LeftButton);
    QCOMPARE(currentTile(), art::dungeonTile(17));
    QCOMPARE(app().toolKind, QStringLiteral("TileSet"));
    QCOMPARE(m->statusMode(), QStringLiteral("Line"));
    QTest::mouseClick(Forms::find<frmTownship>()->button(17), Qt::LeftButton);
    QCOMPARE(currentTile(), art::townTile(17));
    QCOMPARE(m->statusMode(), QStringLiteral("Line"));
}

void PaletteTest::closedInformationBoxComesBack() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->setShowMenuEnabled(true);
    m->mnuTown->trigger();
    Forms::get<frmInfo>()->Show();
    QVERIFY(user_close::clickCloseButton(Forms::find<frmInfo>()));
    // A title-bar close clears the Info mark. A tile click brings the box back shown without
    // setting the mark again.
    QVERIFY(!m->mnuInfo->isChecked());
    QTest::mouseClick(Forms::find<frmTownship>()->button(5), Qt::LeftButton);
    frmInfo* info = Forms::find<frmInfo>();
    QVERIFY(info && info->isShown());
    QVERIFY(!m->mnuInfo->isChecked());
    QCOMPARE(currentTile(), art::townTile(5));
    // Hidden through the Show menu, it stays hidden.
    m->mnuInfo->setChecked(true);
    m->mnuInfo->trigger();
    QTest::mouseClick(Forms::find<frmTownship>()->button(6), Qt::LeftButton);
    QVERIFY(!Forms::find<frmInfo>()->isShown());
    QCOMPARE(currentTile(), art::townTile(6));
}

void PaletteTest::closingClearsTheMarkAndReopensAtTheLeftEdge() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->setShowMenuEnabled(true);
    m->mnuDungeon->trigger();
    frmDungeonTiles* p = Forms::find<frmDungeonTiles>();
    // Tile Set 1 opens at the left edge. Moved to (300, 200) and closed from its title bar, it
    // reopens at x 0 rather than where it was left.
    QCOMPARE(p->frame()->x(), 0);
    p->frame()->move(300, 200);
    QVERIFY(user_close::clickCloseButton(p));
    // Unlike the import windows, a title-bar close here clears the menu mark, so a single trigger
    // reopens the window.
    QVERIFY(!m->mnuDungeon->isChecked());
    m->mnuDungeon->trigger();
    QVERIFY(Forms::find<frmDungeonTiles>()->isShown());
    QCOMPARE(Forms::find<frmDungeonTiles>()->frame()->x(), 0);
    QVERIFY(m->mnuDungeon->isChecked());
    m->mnuDungeon->trigger(); // hide: stays loaded
    QVERIFY(Forms::isLoaded<frmDungeonTiles>());
    QVERIFY(!Forms::find<frmDungeonTiles>()->isShown());
}

void PaletteTest::rightReleaseOverTheFrame() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->setShowMenuEnabled(true);
    m->mnuTown->trigger();
    frmTownship* p = Forms::find<frmTownship>();
    // Neither a right click on a button nor a left click on the frame pops the Show menu. Only a
    // right release over the frame does, at (5, 500), inside the 513-pixel frame.
    QTest::mouseClick(p->button(5), Qt::RightButton);
    QVERIFY(fx.dialogs.callsOf(ScriptedDialogs::Kind::Popup).isEmpty());
    QTest::mouseClick(p->Frame1, Qt::LeftButton, {}, QPoint(5, 505));
    QVERIFY(fx.dialogs.callsOf(ScriptedDialogs::Kind::Popup).isEmpty());
    QTest::mouseClick(p->Frame1, Qt::RightButton, {}, QPoint(5, 500));
    QCOMPARE(fx.dialogs.callsOf(ScriptedDialogs::Kind::Popup).size(), 1);
}

void PaletteTest::tileSet1FollowsTheMapType() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    for (const char* type : {"Planet", "Town", "World", "Somewhere"}) {
        m->setMapTypePanel(QString::fromLatin1(type));
        m->applyMapTypeToMenus();
    }
    QVERIFY(!m->mnuDungeon->isEnabled()); // "World" disabled it; another text changes nothing
    // Town after World enables Tile Set 1 again.
    m->setMapTypePanel(QStringLiteral("Town"));
    m->applyMapTypeToMenus();
    QVERIFY(m->mnuDungeon->isEnabled());
}

// Door options and stairs dialogs: which picture each choice gives and which choices are offered.
class DoorOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void doorPictureTable_data();
    void doorPictureTable();
    void okAtOnceGivesTheWestDoor();
    void doubleDoorDisablesDiagonals();
    void typedTextChangesNothing();
    void stairsDirections_data();
    void stairsDirections();
};

// What the chosen door shows: the white door leaves sit in the middle of
// the wall the facing names (two leaves for a double door, with the wall's
// black between them); a secret door covers the two cells on either side
// of its wall; a diagonal door stands in the middle of the cell.
void DoorOptionsTest::doorPictureTable_data() {
    QTest::addColumn<int>("type"); // list position, -1 for none chosen
    QTest::addColumn<QString>("facing");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QPoint>>("leaf");                         // white
    QTest::addColumn<QList<QPoint>>("noLeaf");                       // not white
    // These are the midpoints of the four edges, each one pixel inside a 30 x 30 cell.
    const QList<QPoint> edges{{15, 1}, {28, 15}, {15, 28}, {1, 15}}; // N E S W
    // others(i) lists the three edges that a single door facing edge i must leave non-white.
    auto others = [&edges](int except) {
        QList<QPoint> rest = edges;
        rest.removeAt(except);
        return rest;
    };
    const QSize cell(30, 30);
    QTest::newRow("single N") << 0 << "N" << cell << QList<QPoint>{edges[0]} << others(0);
    QTest::newRow("single E") << 0 << "E" << cell << QList<QPoint>{edges[1]} << others(1);
    QTest::newRow("single S") << 0 << "S" << cell << QList<QPoint>{edges[2]} << others(2);
    QTest::newRow("none chosen W") << -1 << "W" << cell << QList<QPoint>{edges[3]} << others(3);
    // A double door's leaves sit at 9 and 20 along the wall, with 14 and 15 in the middle left not
    // white.
    QTest::newRow("double N") << 1 << "N" << cell << QList<QPoint>{{9, 1}, {20, 1}}
                              << QList<QPoint>{{14, 1}, {15, 1}, {1, 15}};
    QTest::newRow("double W") << 1 << "W" << cell << QList<QPoint>{{1, 9}, {1, 20}}
                              << QList<QPoint>{{1, 14}, {1, 15}, {15, 1}};
    // A diagonal door is white at the cell centre and on no edge midpoint.
    QTest::newRow("single NE") << 0 << "NE" << cell << QList<QPoint>{{15, 15}} << edges;
    // A secret door doubles the picture across its wall: 60 wide for E, 60 tall for S. The pixels
    // on the shared line at 30 are checked not white.
    QTest::newRow("secret E") << 2 << "E" << QSize(60, 30) << QList<QPoint>{}
                              << QList<QPoint>{{30, 1}, {30, 28}};
    QTest::newRow("secret S") << 2 << "S" << QSize(30, 60) << QList<QPoint>{}
                              << QList<QPoint>{{1, 30}, {28, 30}};
}

void DoorOptionsTest::doorPictureTable() {
    QFETCH(int, type);
    QFETCH(QString, facing);
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, leaf);
    QFETCH(QList<QPoint>, noLeaf);
    AppFixture fx;
    fx.main();
    frmDoptions* d = Forms::get<frmDoptions>();
    d->Show();
    // A type of -1 leaves the combo untouched. setCurrentIndex alone does not emit activated,
    // which Qt sends only for user choices, so the test emits it to run the dialog's handler.
    if (type >= 0) {
        d->Combo1->setCurrentIndex(type);
        emit d->Combo1->activated(type);
    }
    // The facing's radio button is found by name, Option plus the facing, such as OptionNE.
    QTest::mouseClick(d->findChild<QRadioButton*>(QStringLiteral("Option") + facing),
                      Qt::LeftButton);
    QTest::mouseClick(d->cmdOk, Qt::LeftButton);
    const QImage door = currentTile();
    QCOMPARE(door.size(), size);
    for (QPoint at : leaf)
        QVERIFY2(door.pixel(at) == qRgb(255, 255, 255),
                 qPrintable(QString("%1,%2").arg(at.x()).arg(at.y())));
    for (QPoint at : noLeaf)
        QVERIFY2(door.pixel(at) != qRgb(255, 255, 255),
                 qPrintable(QString("%1,%2").arg(at.x()).arg(at.y())));
}

void DoorOptionsTest::okAtOnceGivesTheWestDoor() {
    AppFixture fx;
    fx.main();
    frmDoptions* d = Forms::get<frmDoptions>();
    d->Show();
    QCOMPARE(d->caption(), QStringLiteral("Dungeon Options"));
    QVERIFY(d->OptionW->isChecked());
    QCOMPARE(d->Combo1->currentText(), QString());
    QCOMPARE(d->Picture1->picture(), art::stockPicture("picdw"));
    // cmdOk_Click is called directly; with the defaults it gives picdw and unloads the dialog.
    d->cmdOk_Click();
    QCOMPARE(currentTile(), art::stockPicture("picdw"));
    QVERIFY(!Forms::isLoaded<frmDoptions>());
}

void DoorOptionsTest::doubleDoorDisablesDiagonals() {
    AppFixture fx;
    fx.main();
    frmDoptions* d = Forms::get<frmDoptions>();
    d->Show();
    auto diagonalsEnabled = [d] {
        return d->OptionNE->isEnabled() && d->OptionSE->isEnabled() && d->OptionSW->isEnabled() &&
               d->OptionNW->isEnabled();
    };
    auto diagonalsDisabled = [d] {
        return !d->OptionNE->isEnabled() && !d->OptionSE->isEnabled() &&
               !d->OptionSW->isEnabled() && !d->OptionNW->isEnabled();
    };
    // Double door (index 1) shows picddw and disables all four diagonals. N then swaps the preview
    // to picddn, and W keeps the diagonals off.
    d->Combo1->setCurrentIndex(1);
    emit d->Combo1->activated(1);
    QCOMPARE(d->Picture1->picture(), art::stockPicture("picddw"));
    QVERIFY(diagonalsDisabled());
    QTest::mouseClick(d->OptionN, Qt::LeftButton);
    QCOMPARE(d->Picture1->picture(), art::stockPicture("picddn"));
    QVERIFY(diagonalsDisabled());
    QTest::mouseClick(d->OptionW, Qt::LeftButton); // W leaves the diagonals as they are
    QVERIFY(diagonalsDisabled());
    // Back to single door (index 0): the preview returns to picdw and the diagonals are enabled
    // again.
    d->Combo1->setCurrentIndex(0);
    emit d->Combo1->activated(0);
    QCOMPARE(d->Picture1->picture(), art::stockPicture("picdw"));
    QVERIFY(d->OptionW->isChecked());
    QVERIFY(diagonalsEnabled());
    // Secret door (index 2): E gives a 60 x 30 preview and S a 30 x 60 one.
    d->Combo1->setCurrentIndex(2);
    emit d->Combo1->activated(2);
    QTest::mouseClick(d->OptionE, Qt::LeftButton);
    QCOMPARE(d->Picture1->picture().size(), QSize(60, 30));
    QTest::mouseClick(d->OptionS, Qt::LeftButton);
    QCOMPARE(d->Picture1->picture().size(), QSize(30, 60));
}

void DoorOptionsTest::typedTextChangesNothing() {
    AppFixture fx;
    fx.main();
    Forms::get<frmInfo>()->setCurrentTile(solidImage({30, 30}, Qt::darkCyan));
    frmDoptions* d = Forms::get<frmDoptions>();
    d->Show();
    d->Combo1->lineEdit()->setFocus();
    // Text typed into the editable combo is neither completed nor taken as a choice by Return. The
    // preview keeps picdw even after N, NE stays enabled, and Exit keeps the dark cyan tile.
    QTest::keyClicks(d->Combo1->lineEdit(), QStringLiteral("Double"));
    QCOMPARE(d->Combo1->currentText(), QStringLiteral("Double")); // no completion
    QTest::keyClick(d->Combo1->lineEdit(), Qt::Key_Return);
    QTest::mouseClick(d->OptionN, Qt::LeftButton);
    QCOMPARE(d->Picture1->picture(), art::stockPicture("picdw"));
    QVERIFY(d->OptionNE->isEnabled());
    QTest::mouseClick(d->cmdExit, Qt::LeftButton);
    QCOMPARE(currentTile(), solidImage({30, 30}, Qt::darkCyan));
}

void DoorOptionsTest::stairsDirections_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    // The radio names differ in form (Optionn and Options against Option3 and Option4), so they
    // are looked up by name. North and south give 30 x 60, east and west 60 x 30.
    QTest::newRow("north") << "Optionn"
                           << "picstairsn" << QSize(30, 60);
    QTest::newRow("south") << "Options"
                           << "picstairss" << QSize(30, 60);
    QTest::newRow("east") << "Option3"
                          << "picstairse" << QSize(60, 30);
    QTest::newRow("west") << "Option4"
                          << "picstairsw" << QSize(60, 30);
}

void DoorOptionsTest::stairsDirections() {
    QFETCH(QString, button);
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    AppFixture fx;
    fx.main();
    frmStairs* s = Forms::get<frmStairs>();
    s->Show();
    // The stairs dialog opens on north, with its preview already set.
    QCOMPARE(s->Picture1->picture(), art::stockPicture("picstairsn"));
    QVERIFY(s->Optionn->isChecked());
    QTest::mouseClick(s->findChild<QRadioButton*>(button), Qt::LeftButton);
    QCOMPARE(s->Picture1->picture(), art::stockPicture(picture));
    QCOMPARE(s->Picture1->size(), size);
}

// Information box: the mirror buttons, the empty box, and stamping from it onto a map.
class InformationBoxTest : public QObject {
    Q_OBJECT
private slots:
    void mirrorTwiceGivesTheTileBack();
    void mirrorKeepsTheSize();
    void mirrorWithoutPictureDoesNothing();
    void stairStampsOverTwoCells();
    void closedBoxStampsNothing();
    void rightReleasePopsUpOverTheFrameOnly();
};

void InformationBoxTest::mirrorTwiceGivesTheTileBack() {
    AppFixture fx;
    fx.main();
    frmInfo* info = Forms::get<frmInfo>();
    const QImage tile = art::dungeonTile(13);
    info->setCurrentTile(tile);
    // Command2 mirrors left to right, and two clicks give the original back; Command3 mirrors top
    // to bottom. Text4 reads 30 for this 30 x 30 tile.
    QTest::mouseClick(info->Command2, Qt::LeftButton);
    QCOMPARE(currentTile(), tile.mirrored(true, false));
    QCOMPARE(info->Text4->text(), QStringLiteral("30"));
    QTest::mouseClick(info->Command2, Qt::LeftButton);
    QCOMPARE(currentTile(), tile);
    QTest::mouseClick(info->Command3, Qt::LeftButton);
    QCOMPARE(currentTile(), tile.mirrored(false, true));
}

void InformationBoxTest::mirrorKeepsTheSize() {
    AppFixture fx;
    fx.main();
    frmInfo* info = Forms::get<frmInfo>();
    const QImage stairs = art::stockPicture("picstairse");
    info->setCurrentTile(stairs);
    // Mirroring a 60 x 30 stairs tile keeps it 60 x 30.
    QTest::mouseClick(info->Command3, Qt::LeftButton);
    QCOMPARE(currentTile().size(), QSize(60, 30));
    QCOMPARE(currentTile(), stairs.mirrored(false, true));
}

void InformationBoxTest::mirrorWithoutPictureDoesNothing() {
    AppFixture fx;
    fx.main();
    frmInfo* info = Forms::get<frmInfo>();
    // With no picture loaded, a mirror click changes nothing and Picture2 stays 34 x 34.
    const QImage before = info->Picture2->image();
    QTest::mouseClick(info->Command2, Qt::LeftButton);
    QVERIFY(!info->Picture2->hasPicture());
    QCOMPARE(info->Picture2->image(), before);
    QCOMPARE(info->Picture2->size(), QSize(34, 34));
}

void InformationBoxTest::stairStampsOverTwoCells() {
    AppFixture fx;
    fx.main();
    auto* w = Forms::loadNew<frmLayout>();
    w->Show();
    settle();
    // White 300 x 300 paper, so that any stamp shows.
    w->Picture1->setPicture(solidImage({300, 300}, Qt::white));
    const QImage stairs = art::stockPicture("picstairse");
    Forms::get<frmInfo>()->setCurrentTile(stairs);
    app().toolKind = QStringLiteral("TileSet");
    // Move, down and up at (40, 40) stamp the tile into the cell starting at (30, 30). The east
    // stairs cover that cell and the next, 60 x 30 in all.
    w->Picture1_MouseMove(0, 0, 40, 40);
    w->Picture1_MouseDown(1, 0, 40, 40);
    w->Picture1_MouseUp(1, 0, 40, 40);
    QCOMPARE(w->Picture1->image().copy(30, 30, 60, 30), stairs);
}

void InformationBoxTest::closedBoxStampsNothing() {
    AppFixture fx;
    fx.main();
    auto* w = Forms::loadNew<frmLayout>();
    w->Show();
    settle();
    const QImage paper = solidImage({300, 300}, Qt::white);
    w->Picture1->setPicture(paper);
    // A black tile is set and the box is then closed from its title bar; the tile does not survive
    // the close, so the stamp below draws nothing.
    Forms::get<frmInfo>()->setCurrentTile(solidImage({30, 30}, Qt::black));
    Forms::find<frmInfo>()->Show();
    QVERIFY(user_close::clickCloseButton(Forms::find<frmInfo>()));
    app().toolKind = QStringLiteral("TileSet");
    w->Picture1_MouseMove(0, 0, 40, 40); // loads and shows the box again, empty
    QVERIFY(Forms::find<frmInfo>()->isShown());
    w->Picture1_MouseDown(1, 0, 40, 40);
    w->Picture1_MouseUp(1, 0, 40, 40);
    QCOMPARE(w->Picture1->image(), paper);
}

// The Show menu pops up for a right-button release over the box's frame,
// not over its flip buttons, which keep their right clicks.
void InformationBoxTest::rightReleasePopsUpOverTheFrameOnly() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->setShowMenuEnabled(true);
    frmInfo* info = Forms::get<frmInfo>();
    info->Show();
    settle();
    const QImage tile = art::dungeonTile(13);
    info->setCurrentTile(tile);
    // Each flip button gets a right click, and neither may pop the menu.
    for (QPushButton* button : {info->Command2, info->Command3}) {
        QTest::mouseClick(button, Qt::RightButton);
        settle();
    }
    QVERIFY(fx.dialogs.callsOf(ScriptedDialogs::Kind::Popup).isEmpty());
    QCOMPARE(currentTile(), tile); // nor did they flip the tile
    // A right click on Frame1 at (120, 60) pops the menu exactly once.
    QTest::mouseClick(info->Frame1, Qt::RightButton, {}, QPoint(120, 60));
    QCOMPARE(fx.dialogs.callsOf(ScriptedDialogs::Kind::Popup).size(), 1);
}

VELLUM_TEST(PaletteTest);
VELLUM_TEST(DoorOptionsTest);
VELLUM_TEST(InformationBoxTest);
#include "tst_palettes.moc"
