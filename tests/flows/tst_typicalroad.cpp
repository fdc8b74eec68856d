/*
 * Drives the whole program through one long user session and checks that a scenario survives a
 * restart. The helper adds a map by filling and confirming the new-map form. The single test
 * builds a scenario, stamps tiles and places a footnote. It then closes and reopens a map, saves,
 * exports, exits, and opens the scenario again in a second run that shares the same fixture and
 * folder. Pictures captured in the first run are kept in locals declared before the fixture's
 * block, so the second run's windows can be compared with them.
 */
#include "TestFixtures.h"
#include "TestRegistry.h"
#include "UserClose.h"

#include "annotations/frmFoot.h"
#include "canvas/PictureBox.h"
#include "canvas/frmInfo.h"
#include "canvas/frmLayout.h"
#include "document/MapImage.h"
#include "document/WorkingFiles.h"
#include "document/frmNew.h"
#include "document/frmNewMap.h"
#include "document/frmOutline.h"
#include "shell/AppState.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "tiles/TileArt.h"
#include "tiles/frmDungeonTiles.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace vellum;

namespace {

// Fills the new-map form's name and description as a user would and presses OK. The settle() that
// follows lets the OK's work finish before the caller looks for the new map's window.
void addMap(const QString& title) {
    frmNewMap* form = Forms::get<frmNewMap>();
    form->Show();
    form->txtMapName->setText(title);
    form->Text1->setPlainText(title + QStringLiteral(" description"));
    form->cmdOK_Click();
    settle();
}

} // namespace

class TypicalRoadTest : public QObject {
    Q_OBJECT
private slots:
    void scenarioSurvivesARestart();
};

// New scenario, three maps, tiles stamped, one map closed and reopened, save,
// exit; then a new run opens the scenario and every map comes back with its
// picture.
void TypicalRoadTest::scenarioSurvivesARestart() {
    QImage cellarPicture;
    QImage hallPicture;
    QString scenario;
    {
        AppFixture fx;
        MDIForm1* m = fx.main();
        scenario = fx.path("keep.vmd");
        m->mnuNew->trigger();
        frmNew* form = Forms::find<frmNew>();
        form->txtWorking->setText(QStringLiteral("The Keep"));
        form->txtAuthor->setText(QStringLiteral("Ann"));
        form->txtStarting->setPlainText(QStringLiteral("It begins."));
        // The save dialog that the new-scenario form raises is answered from this queue, so the
        // scenario file lands in the fixture's folder.
        fx.dialogs.fileAnswers.enqueue(scenario);
        form->cmdOk_Click();
        settle();
        addMap(QStringLiteral("Hall"));
        addMap(QStringLiteral("Cellar"));
        addMap(QStringLiteral("Tower"));

        m->mnuDungeon->trigger();
        frmDungeonTiles* tiles = Forms::find<frmDungeonTiles>();
        QTest::mouseClick(tiles->button(6), Qt::LeftButton); // wall N
        frmLayout* hall = layoutTitled("Hall");
        hall->Show();
        settle();
        // Clicks at x 15, 45 and 75 on the top row land in three neighbouring 30-pixel cells. The
        // comparison below takes the middle cell, x 30 to 59, and expects exactly the stamped
        // tile.
        for (int x : {15, 45, 75})
            clickCanvasAt(hall, QPoint(x, 15));
        QCOMPARE(hall->Picture1->image().copy(30, 0, 30, 30), art::dungeonTile(6));

        // A footnote: F1, its label and descriptions, OK, a click on the map.
        QTest::keyClick(m, Qt::Key_F1);
        frmFoot* foot = Forms::find<frmFoot>();
        QVERIFY(foot && foot->isShown());
        QTest::keyClicks(foot->Text1, QStringLiteral("1"));
        QTest::keyClicks(foot->txtbeg, QStringLiteral("A cold hall."));
        QTest::keyClicks(foot->txtread, QStringLiteral("Wind howls."));
        QTest::keyClicks(foot->txtNoread, QStringLiteral("A ghost waits."));
        QTest::mouseClick(foot->cmdOK, Qt::LeftButton);
        settle();
        // The picture is captured before the placing click, so any difference afterwards shows
        // that the footnote's label was drawn.
        const QImage beforeLabel = hall->Picture1->image();
        clickCanvasAt(hall, QPoint(200, 200));
        settle();
        QVERIFY(hall->Picture1->image() != beforeLabel);
        // Once the label is placed, the footnote form is unloaded and the tool goes back to tiles.
        QVERIFY(!Forms::isLoaded<frmFoot>());
        QCOMPARE(app().toolKind, QStringLiteral("TileSet"));
        // The footnote is appended to the scenario file as one quoted, comma-separated record
        // ending in CRLF. Its fields are the map, the label and the three descriptions.
        const QByteArray record(
            "\"Hall\",\"1\",\"A cold hall.\",\"Wind howls.\",\"A ghost waits.\"\r\n");
        QVERIFY(readAll(scenario).endsWith(record));
        hallPicture = hall->Picture1->image();

        frmLayout* cellar = layoutTitled("Cellar");
        cellar->Show();
        settle();
        QTest::mouseClick(tiles->button(16), Qt::LeftButton); // pillar
        clickCanvasAt(cellar, QPoint(100, 100));
        cellarPicture = cellar->Picture1->image();
        // The cellar window is closed with Ctrl+F4 after a pillar is stamped. Reopening it from
        // its outline node must give back the same picture.
        QVERIFY(user_close::pressCtrlF4(cellar));

        frmOutline* outline = Forms::find<frmOutline>();
        const auto items = outline->TreeView1->findItems("Cellar", Qt::MatchExactly);
        outline->TreeView1_NodeClick(items.first());
        settle();
        QCOMPARE(layoutTitled("Cellar")->Picture1->image(), cellarPicture);

        m->mnuSave->trigger();
        settle();

        // The document, and a picture of the active map.
        fx.dialogs.clear();
        fx.dialogs.fileAnswers.enqueue(fx.path("keep.doc"));
        m->mnurtf->trigger();
        QCOMPARE(fx.dialogs.messageTexts(), QStringList{QStringLiteral("File saved.")});
        const QByteArray document = readAll(fx.path("keep.doc"));
        QVERIFY(document.startsWith("{\\rtf1") && document.contains("\\fs40\\b The Keep\\par"));
        QVERIFY(document.contains("A ghost waits."));
        auto* active = qobject_cast<frmLayout*>(Forms::activeChild());
        QVERIFY(active && m->mnubmp->isEnabled());
        fx.dialogs.fileAnswers.enqueue(fx.path("map.bmp"));
        m->mnubmp->trigger();
        QCOMPARE(QImage(fx.path("map.bmp")).convertToFormat(QImage::Format_RGB32),
                 active->Picture1->image());

        // The queued Yes answers the question that the exit asks.
        fx.dialogs.messageAnswers.enqueue(MsgResult::Yes);
        m->mnuExit->trigger();
        QVERIFY(fx.programEnded);
        // After exit, the closed-map list is gone, the temporary copy remains, and each map's
        // picture is stored beside the scenario.
        QVERIFY(!QFile::exists(WorkingFiles::closedMapList()));
        QVERIFY(QFile::exists(WorkingFiles::temporaryCopy()));
        for (const char* title : {"Hall", "Cellar", "Tower"})
            QVERIFY(QFile::exists(MapImage::path(scenario, title)));
        QCOMPARE(MapImage::load(scenario, "Hall").convertToFormat(QImage::Format_RGB32),
                 hallPicture);

        // A new run in the same folder.
        Forms::destroyAll();
        settle();
        resetAppState();
        m = fx.main();
        fx.dialogs.fileAnswers.enqueue(scenario);
        m->mnuOpen->trigger();
        outline = Forms::find<frmOutline>();
        // Three maps sit at the top level, and the hall's first child is its footnote labelled 1.
        QCOMPARE(outline->TreeView1->topLevelItemCount(), 3);
        QCOMPARE(outline->TreeView1->topLevelItem(0)->child(0)->text(0), QStringLiteral("1"));
        QCOMPARE(outline->caption(), QStringLiteral("THE KEEP "));
        for (const char* title : {"Hall", "Cellar", "Tower"}) {
            outline->TreeView1_NodeClick(
                outline->TreeView1->findItems(title, Qt::MatchExactly).first());
            settle();
            QVERIFY(layoutTitled(title));
        }
        QCOMPARE(layoutTitled("Hall")->Picture1->image(), hallPicture);
        QCOMPARE(layoutTitled("Cellar")->Picture1->image(), cellarPicture);
        // Once every map has been reopened in the new run, the closed-map list is empty.
        QCOMPARE(readAll(WorkingFiles::closedMapList()), QByteArray());
    }
}

VELLUM_TEST(TypicalRoadTest);
#include "tst_typicalroad.moc"
