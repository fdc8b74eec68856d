/*
 * Drives the main window through creating a scenario and then adding, closing, reopening, saving
 * and editing its maps. After each step it checks the scenario file bytes, the picture files
 * beside it, the outline tree, the layout window list and the messages recorded by the scripted
 * dialogs. Each test builds its own AppFixture and uses MapFlow to run the menu and form steps.
 * MapFlow calls settle() after each step so queued work finishes before anything is checked.
 * Layout windows are found either by slot in app().layoutWindows or by caption through
 * layoutTitled, and files are compared byte for byte against records built with sb.
 */
#include "FileTraps.h"
#include "ScenarioBytes.h"
#include "TestFixtures.h"
#include "TestRegistry.h"
#include "UserClose.h"

#include "canvas/BlankGrid.h"
#include "canvas/PictureBox.h"
#include "canvas/frmLayout.h"
#include "document/MapImage.h"
#include "document/WorkingFiles.h"
#include "document/frmMapedit.h"
#include "document/frmNew.h"
#include "document/frmNewMap.h"
#include "document/frmOutline.h"
#include "shell/AppState.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace vellum;
namespace sb = scenario_bytes;

namespace {

// Returns null for a slot past the end of the window list, and also when the stored pointer is
// null or does not hold a frmLayout, since qobject_cast yields null in both cases.
frmLayout* layoutIn(int slot) {
    return slot < app().layoutWindows.size()
               ? qobject_cast<frmLayout*>(app().layoutWindows.at(slot).data())
               : nullptr;
}

// Matches exact, case-sensitive text at any depth of the tree and calls the click handler directly
// on the first match. QVERIFY only returns from this helper, so a failed lookup marks the test
// failed but the caller carries on.
void clickNode(frmOutline* outline, const QString& text) {
    const auto items = outline->TreeView1->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY(!items.isEmpty());
    outline->TreeView1_NodeClick(items.first());
    settle();
}

// The scenario flow up to a first map, named and described.
struct MapFlow {
    AppFixture& fx;
    MDIForm1* m;

    // The scenario path is queued as a file-dialog answer before cmdOk_Click, because the save
    // dialog is asked during that click; without it the scenario file would not be created under
    // the fixture folder.
    void newScenario(const QString& name = "keep.vmd") {
        m->mnuNew->trigger();
        frmNew* form = Forms::find<frmNew>();
        form->txtWorking->setText(QStringLiteral("Keep"));
        form->txtAuthor->setText(QStringLiteral("Ann"));
        form->lblDate->setText(QStringLiteral("1/2/2024"));
        form->txtStarting->setPlainText(QStringLiteral("Start, then\nmore"));
        fx.dialogs.fileAnswers.enqueue(fx.path(name));
        form->cmdOk_Click();
        settle();
    }

    // A null title leaves the name the form suggests, such as "Map 1", while an empty but non-null
    // title replaces it. graph false clicks Check1, which starts checked, so the map is made
    // without graph paper. The form is returned so callers can check whether a refused title kept
    // it open.
    frmNewMap* addMap(const QString& title, const QString& description = "A, b\nc",
                      bool graph = true) {
        // get rather than find, because a successful OK unloads the form and the next map needs it
        // brought up again.
        frmNewMap* form = Forms::get<frmNewMap>();
        form->Show();
        if (!title.isNull())
            form->txtMapName->setText(title);
        form->Text1->setPlainText(description);
        if (!graph)
            QTest::mouseClick(form->Check1, Qt::LeftButton);
        form->cmdOK_Click();
        settle();
        return form;
    }
};

} // namespace

class MapLifecycleTest : public QObject {
    Q_OBJECT
private slots:
    void firstAndLaterMaps();
    void duplicateTitleKeepsWindowOpen();
    void badTitleIsRefused_data();
    void badTitleIsRefused();
    void withoutGraphPaperTheCanvasStaysBlank();
    void closeByHandAndReopenFromOutline();
    void saveReopensOpenMapsOnly();
    void mapDescriptionEdit();
    void imageWriteFailureIsReported();
    void failedWriteAddsNoMap();
    void titlesThatNameAFileAreAccepted_data();
    void titlesThatNameAFileAreAccepted();
    void graphPaperNeverWipesADrawing();
    void userCloseAfterNewIsListed();
};

// A line drawn on map A before any mouse release, while its graph paper run is still pending, must
// survive adding map B, reactivating A and saving.
void MapLifecycleTest::graphPaperNeverWipesADrawing() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    MapFlow flow{fx, m};
    flow.newScenario();
    flow.addMap("A");
    frmLayout* a = layoutTitled("A");
    a->Picture1->canvas().setForeColor(Qt::red);
    a->Picture1->canvas().line({10, 10}, {300, 90}); // not yet released: graph paper still asked
    const QImage drawn = a->Picture1->image();
    flow.addMap("B");
    // The new map B still gets the blank grid, so the pending run on A is not simply switched off.
    QCOMPARE(layoutTitled("B")->Picture1->image(), blankGridPicture());
    a->Show();
    settle();
    // Showing A again must not paint the grid over the line.
    QCOMPARE(a->Picture1->image(), drawn);
    m->mnuSave->trigger();
    settle();
    // A save closes and reopens the map windows, so A is looked up again by title instead of
    // reusing the pointer a.
    QCOMPARE(layoutTitled("A")->Picture1->image(), drawn);
}

// A window closed by hand in one scenario must not leak into the closed-map list of the next
// scenario made with New; only C, closed in the second scenario, is listed.
void MapLifecycleTest::userCloseAfterNewIsListed() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    MapFlow flow{fx, m};
    flow.newScenario();
    flow.addMap("A");
    flow.addMap("B");
    QVERIFY(user_close::clickCloseButton(layoutTitled("B"))); // the last slot's window
    flow.newScenario("second.vmd");
    // After New, closingForSave is back to "No", so the Ctrl+F4 below counts as a user close and
    // is recorded.
    QCOMPARE(app().closingForSave, QStringLiteral("No"));
    flow.addMap("C");
    QVERIFY(user_close::pressCtrlF4(layoutTitled("C")));
    QCOMPARE(readAll(WorkingFiles::closedMapList()), sb::map("C"));
}

// Making a scenario opens frmNewMap by itself with default values; the first map then writes the
// scenario file, its picture, a layout window, an outline node and the tool bar state.
void MapLifecycleTest::firstAndLaterMaps() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    MapFlow flow{fx, m};
    flow.newScenario();
    frmNewMap* form = Forms::find<frmNewMap>();
    QCOMPARE(form->caption(), QStringLiteral("New Map"));
    QCOMPARE(form->txtMapName->text(), QStringLiteral("Map 1"));
    QCOMPARE(form->Text1->toPlainText(), QStringLiteral("Text1"));
    QVERIFY(form->Check1->isChecked());
    QVERIFY(form->Check1->width() >= form->Check1->sizeHint().width()); // caption whole
    // The close box is locked and the window-close paths both refuse, so the form cannot be
    // dismissed without a map until OK is pressed.
    QVERIFY(form->closeBoxLocked());
    QVERIFY(user_close::hasCloseButton(form));
    QVERIFY(!user_close::clickCloseButton(form)); // locked until OK
    QVERIFY(!user_close::pressCtrlF4(form));

    // A null title keeps the suggested "Map 1". The scenario file then holds a header counting one
    // map plus one map record, while the temporary copy holds only that header.
    flow.addMap(QString());
    QVERIFY(!Forms::isLoaded<frmNewMap>());
    QCOMPARE(readAll(fx.path("keep.vmd")), sb::header(1, 0) + sb::map("Map 1"));
    QCOMPARE(readAll(WorkingFiles::temporaryCopy()), sb::header(1, 0));
    // The first layout window lands in slot 2, and its tag matches that slot.
    frmLayout* first = layoutIn(2);
    QVERIFY(first);
    QCOMPARE(first->tag(), QStringLiteral("2"));
    QCOMPARE(first->caption(), QStringLiteral("Map 1"));
    QCOMPARE(first->Picture1->image(), blankGridPicture());
    // The picture read back from disk is converted to RGB32 before comparing, because the loaded
    // format may differ from the on-screen image.
    const QImage saved = MapImage::load(fx.path("keep.vmd"), "Map 1");
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), blankGridPicture());
    QVERIFY(!app().saveImageOnActivate);
    QVERIFY(app().outlineStarted);
    QVERIFY(m->mnuOutline->isChecked());
    QVERIFY(m->showMenuEnabled());
    QCOMPARE(m->statusMode(), QStringLiteral("Tile Mode"));
    QCOMPARE(m->mapTypePanel(), QStringLiteral("Town"));
    frmOutline* outline = Forms::find<frmOutline>();
    QCOMPARE(outline->caption(), QStringLiteral("KEEP"));
    QCOMPARE(outline->nodeText("Map1"), QStringLiteral("Map 1"));
    // The tool bar follows the fresh canvas (fill style 1).
    QCOMPARE(m->DrawCombo->currentIndex(), 1);
    QCOMPARE(m->FillCombo->currentText(), QStringLiteral("Diagonal Cross"));
    QCOMPARE(m->ObjectCombo->currentText(), QStringLiteral("Box"));
    QCOMPARE(m->WidthText->text(), QStringLiteral("1"));
    QCOMPARE(app().swatchRight, float(m->ForeColorSwatch->scaleWidth() - 1));

    // The second map of the run offers "Map 2" and goes through the rewrite.
    frmNewMap* second = Forms::get<frmNewMap>();
    // The suggested name counts maps made in this run, so the second form offers "Map 2".
    QCOMPARE(second->txtMapName->text(), QStringLiteral("Map 2"));
    flow.addMap("Cellar", "Dark");
    // Adding a second map rewrites the whole file: the header count becomes 2 and the existing
    // record keeps its place before the new one.
    QCOMPARE(readAll(fx.path("keep.vmd")),
             sb::header(2, 0) + sb::map("Map 1") + sb::map("Cellar", "Dark"));
    QCOMPARE(outline->nodeText("Map2"), QStringLiteral("Cellar"));
    QCOMPARE(app().footnoteNodeCount, qint16(2));
    QVERIFY(layoutTitled("Cellar"));
    // The picture file name is the scenario path with the title and ".lrk" appended directly, with
    // no separator.
    QVERIFY(QFile::exists(fx.path("keep.vmdCellar.lrk")));
}

void MapLifecycleTest::duplicateTitleKeepsWindowOpen() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    MapFlow flow{fx, m};
    flow.newScenario();
    flow.addMap("Cave");
    const QByteArray before = readAll(fx.path("keep.vmd"));
    fx.dialogs.clear();

    // An exact duplicate is refused with an "Error" message; the file is left byte for byte as
    // before and the form stays loaded and shown for a rename.
    frmNewMap* form = flow.addMap("Cave");
    QCOMPARE(fx.dialogs.messageTexts(),
             QStringList{"There is already a map named Cave. Please rename this map"});
    QCOMPARE(fx.dialogs.callsOf(ScriptedDialogs::Kind::Message).first().message.title,
             QStringLiteral("Error"));
    QCOMPARE(readAll(fx.path("keep.vmd")), before);
    QVERIFY(form->isLoaded() && form->isShown());
    QVERIFY(app().saveImageOnActivate);
    // Titles differing in case are different titles.
    fx.dialogs.clear();
    // "cave" differs from "Cave" only in case, is accepted without a message and unloads the form.
    flow.addMap("cave");
    QVERIFY(fx.dialogs.messageTexts().isEmpty());
    QVERIFY(!form->isLoaded());

    // A duplicate window can now be closed by its close box without a map.
    frmNewMap* again = flow.addMap("Cave");
    QVERIFY(user_close::clickCloseButton(again));
    QCOMPARE(readAll(fx.path("keep.vmd")), sb::header(2, 0) + sb::map("Cave") + sb::map("cave"));
}

// Rows that must be refused with the given message. In the last row, 8 bytes of "keep.vmd", 4 of
// ".lrk" and 244 title bytes make 256, one over the 255-byte limit, so 243 is the longest title
// accepted.
void MapLifecycleTest::badTitleIsRefused_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    const QString slash = "A map title cannot hold a slash or a control character.";
    const QString tooLong = "The map title is too long to name its picture file.";
    QTest::newRow("slash") << "up/down" << slash;
    QTest::newRow("NUL") << QString("a") + QChar(0) + "b" << slash;
    QTest::newRow("too long") << QString(300, 'x') << tooLong;
    // "keep.vmd" and ".lrk" take 12 of the 255 bytes a name may have.
    QTest::newRow("one byte too long") << QString(244, 'x') << tooLong;
}

// A refused title shows exactly one message, keeps the form loaded, leaves the file at a header
// with zero maps and opens no window in slot 2.
void MapLifecycleTest::badTitleIsRefused() {
    QFETCH(QString, title);
    QFETCH(QString, message);
    AppFixture fx;
    MDIForm1* m = fx.main();
    MapFlow flow{fx, m};
    flow.newScenario();
    frmNewMap* form = flow.addMap(title);
    QCOMPARE(fx.dialogs.messageTexts(), QStringList{message});
    QVERIFY(form->isLoaded());
    QCOMPARE(readAll(fx.path("keep.vmd")), sb::header(0, 0));
    QVERIFY(!layoutIn(2));
}

// With Check1 cleared the canvas holds no picture, so a sample pixel shows the back color instead
// of grid lines.
void MapLifecycleTest::withoutGraphPaperTheCanvasStaysBlank() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    MapFlow flow{fx, m};
    flow.newScenario();
    flow.addMap("Plain", "", false);
    frmLayout* plain = layoutTitled("Plain");
    QVERIFY(plain);
    QVERIFY(!plain->Picture1->hasPicture());
    QCOMPARE(plain->Picture1->image().pixel(100, 100), plain->Picture1->backColor().rgb());
}

// Closing a map window by hand records it as closed, and a click on its outline node reopens it in
// a new slot with the drawing it had.
void MapLifecycleTest::closeByHandAndReopenFromOutline() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    MapFlow flow{fx, m};
    flow.newScenario();
    flow.addMap("Cave");
    frmLayout* cave = layoutTitled("Cave");
    frmOutline* outline = Forms::find<frmOutline>();
    // A new scenario whose windows were never closed: a click opens nothing.
    clickNode(outline, "Cave");
    QCOMPARE(app().layoutWindows.size(), 3);

    cave->Picture1->canvas().setForeColor(Qt::red);
    cave->Picture1->canvas().line({10, 10}, {200, 50});
    // The mouse release ends the graph paper run, so the close below writes the red line and not a
    // fresh grid.
    cave->Picture1_MouseUp(1, 0, 200, 50); // the release ends the graph paper's run
    const QImage drawn = cave->Picture1->image();
    // A hand close writes the picture, counts one pending closed map and lists the title in the
    // closed-map file.
    QVERIFY(user_close::clickCloseButton(cave));
    QCOMPARE(app().closedMapsPending, qint16(1));
    QCOMPARE(readAll(WorkingFiles::closedMapList()), sb::map("Cave"));

    // Reopening builds a new window in slot 3 from the saved picture and takes the title off the
    // closed-map list.
    clickNode(outline, "Cave");
    frmLayout* again = layoutTitled("Cave");
    QVERIFY(again && again != cave);
    QCOMPARE(again->tag(), QStringLiteral("3"));
    QCOMPARE(again->Picture1->image(), drawn);
    QCOMPARE(readAll(WorkingFiles::closedMapList()), QByteArray());
    QVERIFY(app().mapListCopyExists);
    // A second click opens nothing more.
    clickNode(outline, "Cave");
    QCOMPARE(app().layoutWindows.size(), 4);
}

// Saving writes the open maps' pictures, then reopens only the maps that were open (A and C, not
// B), appending them after the existing slots in scenario-file order.
void MapLifecycleTest::saveReopensOpenMapsOnly() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    MapFlow flow{fx, m};
    flow.newScenario();
    flow.addMap("A");
    flow.addMap("B");
    flow.addMap("C");
    QVERIFY(user_close::clickCloseButton(layoutTitled("B")));
    frmLayout* c = layoutTitled("C");
    c->Picture1->canvas().setForeColor(Qt::blue);
    c->Picture1->canvas().box({5, 5}, {60, 60});
    c->Picture1_MouseUp(1, 0, 60, 60);
    const QImage drawnC = c->Picture1->image();
    const int slotsBefore = int(app().layoutWindows.size());

    m->mnuSave->trigger();
    settle();
    QCOMPARE(MapImage::load(fx.path("keep.vmd"), "C").convertToFormat(QImage::Format_RGB32),
             drawnC);
    QVERIFY(!layoutTitled("B"));
    QCOMPARE(int(app().layoutWindows.size()), slotsBefore + 2);
    // A and C reopen in scenario-file order from their fresh images.
    QCOMPARE(layoutIn(slotsBefore)->caption(), QStringLiteral("A"));
    QCOMPARE(layoutIn(slotsBefore + 1)->caption(), QStringLiteral("C"));
    QCOMPARE(layoutIn(slotsBefore + 1)->Picture1->image(), drawnC);
    QCOMPARE(app().closingForSave, QStringLiteral("No"));
    // The reopened windows load and activate again, which sets unsavedChanges even right after a
    // save.
    QVERIFY(app().unsavedChanges); // reopened windows loaded and activated again
}

// Opens a hand-written file with two maps and one footnote, then edits map B's description through
// frmMapedit.
void MapLifecycleTest::mapDescriptionEdit() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    writeAll(fx.path("k.vmd"),
             sb::header(2, 1) + sb::map("A") + sb::map("B") + sb::footnote("A", "1"));
    fx.dialogs.fileAnswers.enqueue(fx.path("k.vmd"));
    m->mnuOpen->trigger();
    frmOutline* outline = Forms::find<frmOutline>();
    // Pressing Command1 with no node selected gives a message with an empty title and opens no
    // editor.
    QTest::mouseClick(outline->Command1, Qt::LeftButton);
    QCOMPARE(fx.dialogs.messageTexts(), QStringList{"You must choose a map to edit"});
    QCOMPARE(fx.dialogs.callsOf(ScriptedDialogs::Kind::Message).first().message.title, QString());

    clickNode(outline, "B");
    QTest::mouseClick(outline->Command1, Qt::LeftButton);
    frmMapedit* edit = Forms::find<frmMapedit>();
    QVERIFY(edit && edit->isShown());
    QCOMPARE(edit->caption(), QStringLiteral("Form1"));
    QCOMPARE(edit->txtMapName->text(), QStringLiteral("B"));
    QCOMPARE(edit->Label1->text(), QStringLiteral("Castle, City, Town, Dungeon or Cave Map"));
    QCOMPARE(edit->Text1->toPlainText(), QStringLiteral("A, b\nc"));
    // The double quotes in the new text are stored as single quotes, and the footnote record after
    // B survives the rewrite unchanged.
    edit->Text1->setPlainText(QStringLiteral("New \"one\""));
    QTest::mouseClick(edit->cmdOK, Qt::LeftButton);
    QVERIFY(!Forms::isLoaded<frmMapedit>());
    QCOMPARE(readAll(fx.path("k.vmd")),
             sb::header(2, 1) + sb::map("A") + sb::map("B", "New 'one'") + sb::footnote("A", "1"));
}

// A folder put where Cave's picture belongs makes the picture write fail on close. Exactly one
// message is shown and it names the path.
void MapLifecycleTest::imageWriteFailureIsReported() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    MapFlow flow{fx, m};
    flow.newScenario();
    flow.addMap("Cave");
    // A folder where the picture should be: the rename of the new picture fails.
    const QString picture = fx.path("keep.vmdCave.lrk");
    QVERIFY(QFile::remove(picture));
    QVERIFY(QDir().mkdir(picture));
    fx.dialogs.clear();
    QVERIFY(user_close::clickCloseButton(layoutTitled("Cave")));
    const QStringList texts = fx.dialogs.messageTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().contains(picture), qPrintable(texts.first()));
    // After the failure the only entry starting with "keep.vmdCave" is the folder itself, so no
    // other picture file is left beside the scenario.
    QCOMPARE(
        QDir(fx.folder()).entryList({"keep.vmdCave*"}, QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList{"keep.vmdCave.lrk"});
}

// The map record is written first: a map whose record cannot be written gets
// no outline node and no window, and the message names the file.
void MapLifecycleTest::failedWriteAddsNoMap() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    MapFlow flow{fx, m};
    // The scenario lives in a subfolder so its path in the messages is distinct from the fixture
    // folder itself.
    QVERIFY(QDir().mkdir(fx.path("games")));
    const QString scenario = fx.path("games/keep.vmd");
    flow.newScenario("games/keep.vmd");

    // The first map: the scenario file is gone.
    QVERIFY(QFile::remove(scenario));
    fx.dialogs.clear();
    frmNewMap* form = flow.addMap("A");
    QCOMPARE(fx.dialogs.messageTexts().size(), 1);
    QVERIFY(fx.dialogs.messageTexts().first().contains(scenario));
    QVERIFY(form->isLoaded() && form->isShown());
    frmOutline* outline = Forms::get<frmOutline>();
    QCOMPARE(outline->TreeView1->topLevelItemCount(), 0);
    QCOMPARE(app().mapNodeCount, qint16(0));
    QVERIFY(!app().outlineStarted);
    QVERIFY(!layoutTitled("A"));
    QVERIFY(!QFile::exists(MapImage::path(scenario, "A")));

    // A later map: the scenario can be read but not written.
    writeAll(scenario, sb::header(0, 0));
    flow.addMap("A");
    QVERIFY(layoutTitled("A"));
    const QByteArray before = readAll(scenario);
    QVERIFY(QFile::setPermissions(scenario, QFile::ReadOwner | QFile::ReadOther));
    fx.dialogs.clear();
    {
        // The bind is scoped to this one addMap call only.
        traps::PermissionsBind bind;
        form = flow.addMap("B");
    }
    QCOMPARE(fx.dialogs.messageTexts().size(), 1);
    QVERIFY(fx.dialogs.messageTexts().first().contains(scenario));
    QVERIFY(form->isLoaded() && form->isShown());
    // The refused write leaves the file as it was, the outline keeps its single node and map B
    // gets no window or picture.
    QCOMPARE(readAll(scenario), before);
    QCOMPARE(outline->TreeView1->topLevelItemCount(), 1);
    QCOMPARE(app().mapNodeCount, qint16(1));
    QVERIFY(!layoutTitled("B"));
    QVERIFY(!QFile::exists(MapImage::path(scenario, "B")));
}

// Titles with a tab, a control character or no text at all are not refused, and each picture name
// is just the scenario name, the title and ".lrk" joined.
void MapLifecycleTest::titlesThatNameAFileAreAccepted_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("picture");
    QTest::newRow("empty") << ""
                           << "keep.vmd.lrk";
    QTest::newRow("tab") << "a\tb"
                         << "keep.vmda\tb.lrk";
    QTest::newRow("control character") << "\x01"
                                       << "keep.vmd\x01.lrk";
}

void MapLifecycleTest::titlesThatNameAFileAreAccepted() {
    QFETCH(QString, title);
    QFETCH(QString, picture);
    AppFixture fx;
    MDIForm1* m = fx.main();
    MapFlow flow{fx, m};
    flow.newScenario();
    flow.addMap(title);
    QVERIFY(fx.dialogs.messageTexts().isEmpty());
    QVERIFY(!Forms::isLoaded<frmNewMap>());
    // The record bytes are compared through toLatin1, since each of these titles is plain
    // single-byte text.
    QCOMPARE(readAll(fx.path("keep.vmd")), sb::header(1, 0) + sb::map(title.toLatin1()));
    QVERIFY(layoutTitled(title));
    QVERIFY(QFile::exists(fx.path(picture)));
    QCOMPARE(Forms::find<frmOutline>()->nodeText("Map1"), title);
}

VELLUM_TEST(MapLifecycleTest);
#include "tst_maps.moc"
