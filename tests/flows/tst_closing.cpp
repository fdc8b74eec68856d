/*
 * Drives the editor's child windows through the ways a user closes them and checks what each
 * leaves behind: a saved map image and closed-map list, cleared Show-menu marks, an untouched
 * scenario file, or a refusal. Most tests get their rows from addHowRows, so each body runs once
 * with the title-bar close button and once with Ctrl+F4, and hands the fetched How to
 * user_close::close. Each test builds a fresh AppFixture, usually opens a scenario with a map
 * titled Cave, and opens the window under test through a menu action, a palette click or a Forms
 * lookup before closing it. The result of user_close::close is asserted true where the window
 * should go, and false where it stays loaded or only hides.
 */
#include "TestFixtures.h"
#include "TestRegistry.h"
#include "UserClose.h"

#include "annotations/frmBasic.h"
#include "annotations/frmFoot.h"
#include "annotations/frmFootEdit.h"
#include "canvas/BlankGrid.h"
#include "canvas/PictureBox.h"
#include "canvas/frmInfo.h"
#include "canvas/frmLayout.h"
#include "document/WorkingFiles.h"
#include "document/frmMapedit.h"
#include "document/frmNew.h"
#include "document/frmNewEdit.h"
#include "document/frmNewMap.h"
#include "document/frmOutline.h"
#include "shell/AppState.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "tiles/frmDoptions.h"
#include "tiles/frmDungeonTiles.h"
#include "tiles/frmStairs.h"
#include "tiles/frmTownship.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace vellum;
using user_close::How;

// Every child window is closed here as a user closes it: a click on the
// close button of its title bar, or Ctrl+F4 while it is the active child.
class ClosingTest : public QObject {
    Q_OBJECT
private slots:
    void layoutWindowGoesToTheClosedList_data();
    void layoutWindowGoesToTheClosedList();
    void ctrlF4AfterAClickOnTheCanvas();
    void palettesClearTheirMark_data();
    void palettesClearTheirMark();
    void informationBoxComesBackEmpty_data();
    void informationBoxComesBackEmpty();
    void outlineOnlyHides_data();
    void outlineOnlyHides();
    void newMapRefusesUntilOK_data();
    void newMapRefusesUntilOK();
    void dialogsUnloadWithoutChanging_data();
    void dialogsUnloadWithoutChanging();
    void textWindowsClearTheirMarks_data();
    void textWindowsClearTheirMarks();
    void titleBarsHaveOnlyACloseButton();
};

namespace {

// Shared rows for the single-column tests: exactly two, so a failing row names the closing gesture
// that broke.
void addHowRows() {
    QTest::addColumn<How>("how");
    QTest::newRow("close button") << How::CloseButton;
    QTest::newRow("Ctrl+F4") << How::CtrlF4;
}

// Looks the palette up with find, so it must already be open; every caller triggers mnuDungeon
// before clicking a tile.
void clickTile(int command) {
    QTest::mouseClick(Forms::find<frmDungeonTiles>()->button(command), Qt::LeftButton);
}

// Calls the outline's node-click handler directly on the first exact match anywhere in the tree,
// then settles so any window it opens is laid out before the caller goes on.
void clickNode(const QString& text) {
    frmOutline* outline = Forms::find<frmOutline>();
    const auto items = outline->TreeView1->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY(!items.isEmpty());
    outline->TreeView1_NodeClick(items.first());
    settle();
}

} // namespace

void ClosingTest::layoutWindowGoesToTheClosedList_data() {
    addHowRows();
}

// Closed by the user, a map's window saves its image, enters the closed-map
// list, and a click on its node brings it back as it was.
void ClosingTest::layoutWindowGoesToTheClosedList() {
    QFETCH(How, how);
    AppFixture fx;
    MDIForm1* m = fx.main();
    // Opens a scenario with a map titled Cave.
    fx.newScenarioWithMap(QStringLiteral("Cave"));
    frmLayout* cave = layoutTitled(QStringLiteral("Cave"));
    QVERIFY(cave);
    m->mnuDungeon->trigger();
    clickTile(16); // pillar
    cave->Show();
    settle();
    // Stamps the selected tile along the drag; the next check makes sure something was drawn, so
    // the later image comparisons cannot pass on a blank grid.
    dragOnCanvas(cave, {100, 100}, {190, 100});
    const QImage drawn = cave->Picture1->image();
    QVERIFY(drawn != blankGridPicture());

    QVERIFY(user_close::close(cave, how));
    // Closing by the user counts exactly one map as waiting in the closed list.
    QCOMPARE(app().closedMapsPending, qint16(1));
    // The whole closed-list file is compared byte for byte, quotes and CRLF included.
    QCOMPARE(readAll(WorkingFiles::closedMapList()), QByteArray("\"Cave\",\"Town\",\"Cave\"\r\n"));
    // The saved image is read back from the file name built from the scenario file plus the map
    // title, and converted to the drawn image's format so that only the pixels are compared.
    QCOMPARE(
        QImage(fx.path(QStringLiteral("scenario.vmdCave.lrk"))).convertToFormat(drawn.format()),
        drawn);

    // Reopening through the outline must restore the drawing and empty the closed-map list again.
    clickNode(QStringLiteral("Cave"));
    frmLayout* again = layoutTitled(QStringLiteral("Cave"));
    QVERIFY(again);
    QCOMPARE(again->Picture1->image(), drawn);
    QCOMPARE(readAll(WorkingFiles::closedMapList()), QByteArray());
}

// A click on the canvas leaves the keyboard focus on no control of the
// window; Ctrl+F4 still closes it.
void ClosingTest::ctrlF4AfterAClickOnTheCanvas() {
    AppFixture fx;
    frmLayout* cave = fx.newScenarioWithMap(QStringLiteral("Cave"));
    frmOutline* outline = Forms::find<frmOutline>();
    outline->Show();
    settle();
    // Clicks inside the tree so that keyboard focus starts on a known control, as the next line
    // asserts.
    QTest::mouseClick(outline->TreeView1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    QCOMPARE(QApplication::focusWidget(), outline->TreeView1);
    clickCanvasAt(cave, {300, 300});
    settle();
    // Closing may delete the form, so the QPointer is checked afterwards instead of the raw
    // pointer.
    QPointer<frmLayout> guard(cave);
    // The key goes to whatever holds focus after the canvas click, which is how a user would press
    // it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    settle();
    // Accepts either outcome of the close: the form deleted or merely unloaded.
    QVERIFY(!guard || !guard->isLoaded());
    QCOMPARE(readAll(WorkingFiles::closedMapList()), QByteArray("\"Cave\",\"Town\",\"Cave\"\r\n"));
}

void ClosingTest::palettesClearTheirMark_data() {
    addHowRows();
}

void ClosingTest::palettesClearTheirMark() {
    QFETCH(How, how);
    AppFixture fx;
    MDIForm1* m = fx.main();
    for (QAction* item : {m->mnuDungeon, m->mnuTown}) {
        item->trigger();
        settle();
        // The cast gives both branches of the conditional the common type Form*.
        Form* palette = item == m->mnuDungeon ? static_cast<Form*>(Forms::find<frmDungeonTiles>())
                                              : Forms::find<frmTownship>();
        QVERIFY(palette && palette->isShown());
        QVERIFY(user_close::close(palette, how));
        // Closing the palette must clear the check mark on the menu item that opened it.
        QVERIFY(!item->isChecked());
        // The Show menu brings it back, loaded afresh.
        item->trigger();
        QVERIFY(item->isChecked());
        QVERIFY(item == m->mnuDungeon ? Forms::isLoaded<frmDungeonTiles>()
                                      : Forms::isLoaded<frmTownship>());
    }
}

void ClosingTest::informationBoxComesBackEmpty_data() {
    addHowRows();
}

// Closed, the Information box takes the current tile with it; the next
// pointer move on a canvas shows it again, empty, and stamps change nothing.
void ClosingTest::informationBoxComesBackEmpty() {
    QFETCH(How, how);
    AppFixture fx;
    MDIForm1* m = fx.main();
    fx.newScenarioWithMap(QStringLiteral("Cave"));
    m->mnuDungeon->trigger();
    clickTile(16);
    frmInfo* info = Forms::find<frmInfo>();
    QVERIFY(info && info->isShown());
    // The mark is set by hand here, so the assertion after the close proves that closing cleared
    // it.
    m->mnuInfo->setChecked(true);

    QVERIFY(user_close::close(info, how));
    QVERIFY(!m->mnuInfo->isChecked());

    frmLayout* cave = layoutTitled(QStringLiteral("Cave"));
    cave->Show();
    settle();
    const QImage before = cave->Picture1->image();
    // Moving the pointer over the canvas must bring the Information box back by itself.
    pointTo(cave->Picture1, {40, 40});
    info = Forms::find<frmInfo>();
    QVERIFY(info && info->isShown());
    // It comes back with no tile picture, so the tile chosen before the close is gone.
    QVERIFY(!info->Picture2->hasPicture());
    QCOMPARE(info->Text1->text(), QStringLiteral("1"));
    // With no current tile, a drag over the canvas must leave its image unchanged.
    dragOnCanvas(cave, {40, 40}, {100, 40});
    QCOMPARE(cave->Picture1->image(), before);
}

void ClosingTest::outlineOnlyHides_data() {
    addHowRows();
}

void ClosingTest::outlineOnlyHides() {
    QFETCH(How, how);
    AppFixture fx;
    MDIForm1* m = fx.main();
    fx.newScenarioWithMap(QStringLiteral("Cave"));
    frmOutline* outline = Forms::find<frmOutline>();
    outline->Show();
    settle();
    QVERIFY(m->mnuOutline->isChecked());
    // Returns false because the outline is only hidden, not unloaded.
    QVERIFY(!user_close::close(outline, how));
    QVERIFY(!outline->isShown());
    QVERIFY(!m->mnuOutline->isChecked());
    // The tree keeps its single top-level item, which shows the window's contents survived the
    // hide.
    QCOMPARE(outline->TreeView1->topLevelItemCount(), 1);
}

void ClosingTest::newMapRefusesUntilOK_data() {
    addHowRows();
}

// The New Map window cannot be closed before OK; after an OK that found
// the title taken it can, and no map is made.
void ClosingTest::newMapRefusesUntilOK() {
    QFETCH(How, how);
    AppFixture fx;
    fx.newScenarioWithMap(QStringLiteral("Cave"));
    // Snapshot of the scenario file, compared after the last close to prove no map was written.
    const QByteArray scenario = readAll(fx.path(QStringLiteral("scenario.vmd")));
    frmNewMap* form = Forms::get<frmNewMap>();
    form->Show();
    settle();
    // Before OK has been pressed, both closing gestures are refused and the window stays shown.
    QVERIFY(!user_close::close(form, how));
    QVERIFY(form->isShown());
    // Cave is already a map title in this scenario, so OK must report it instead of making a map.
    form->txtMapName->setText(QStringLiteral("Cave"));
    QTest::mouseClick(form->cmdOK, Qt::LeftButton);
    settle();
    QCOMPARE(fx.dialogs.messageTexts().size(), 1); // the title is taken
    // After that refused OK, the same gesture now closes the window.
    QVERIFY(user_close::close(form, how));
    QCOMPARE(readAll(fx.path(QStringLiteral("scenario.vmd"))), scenario);
}

void ClosingTest::dialogsUnloadWithoutChanging_data() {
    // Ten rows: each of the five dialogs, once per closing gesture.
    QTest::addColumn<How>("how");
    QTest::addColumn<QString>("window");
    for (const char* window : {"frmNew", "frmNewEdit", "frmMapedit", "frmDoptions", "frmStairs"}) {
        QTest::addRow("%s close button", window) << How::CloseButton << window;
        QTest::addRow("%s Ctrl+F4", window) << How::CtrlF4 << window;
    }
}

// The small dialogs go without writing anything or changing the tile;
// closing the new-scenario window abandons the new scenario.
void ClosingTest::dialogsUnloadWithoutChanging() {
    QFETCH(How, how);
    QFETCH(QString, window);
    AppFixture fx;
    MDIForm1* m = fx.main();
    fx.newScenarioWithMap(QStringLiteral("Cave"));
    // Opens the Cave map through the outline before any dialog is opened.
    clickNode(QStringLiteral("Cave"));
    m->mnuDungeon->trigger();
    clickTile(16);
    // The current tile as the Information box shows it; a dialog closed without OK must leave it
    // the same.
    const QImage tile = Forms::find<frmInfo>()->Picture2->picture();
    const QByteArray scenario = readAll(fx.path(QStringLiteral("scenario.vmd")));

    Form* form = nullptr;
    if (window == "frmNew") {
        m->mnuNew->trigger();
        form = Forms::find<frmNew>();
    } else if (window == "frmNewEdit") {
        QTest::mouseClick(Forms::find<frmOutline>()->Command2, Qt::LeftButton);
        form = Forms::find<frmNewEdit>();
        static_cast<frmNewEdit*>(form)->txtWorking->setText(QStringLiteral("Other"));
    } else if (window == "frmMapedit") {
        QTest::mouseClick(Forms::find<frmOutline>()->Command1, Qt::LeftButton);
        form = Forms::find<frmMapedit>();
        static_cast<frmMapedit*>(form)->Text1->setPlainText(QStringLiteral("Changed"));
    } else if (window == "frmDoptions") {
        // Command 15 opens the door-options dialog and command 18 the stairs dialog, which the
        // find calls below depend on.
        clickTile(15);
        form = Forms::find<frmDoptions>();
    } else {
        clickTile(18);
        form = Forms::find<frmStairs>();
    }
    QVERIFY(form && form->isShown());
    settle();
    QVERIFY(user_close::close(form, how));
    QCOMPARE(readAll(fx.path(QStringLiteral("scenario.vmd"))), scenario);
    QCOMPARE(Forms::find<frmInfo>()->Picture2->picture(), tile);
    // Only abandoning the new-scenario window leaves no scenario open; each other dialog keeps the
    // current one.
    QCOMPARE(app().scenarioOpen, window != "frmNew");
}

void ClosingTest::textWindowsClearTheirMarks_data() {
    addHowRows();
}

// The footnote and basic-text windows clear their Show-menu marks; the
// footnote editor goes without writing.
void ClosingTest::textWindowsClearTheirMarks() {
    QFETCH(How, how);
    AppFixture fx;
    MDIForm1* m = fx.main();
    fx.newScenarioWithMap(QStringLiteral("Cave"));
    const QByteArray scenario = readAll(fx.path(QStringLiteral("scenario.vmd")));
    for (QAction* item : {m->mnuFoot, m->mnuBasic}) {
        item->trigger();
        settle();
        // As with the palettes, the cast gives the conditional the common type Form*.
        Form* form = item == m->mnuFoot ? static_cast<Form*>(Forms::find<frmFoot>())
                                        : Forms::find<frmBasic>();
        QVERIFY(form && form->isShown() && item->isChecked());
        QVERIFY(user_close::close(form, how));
        QVERIFY(!item->isChecked());
    }
    frmFootEdit* edit = Forms::get<frmFootEdit>();
    // Loads the editor with the Cave title and the value 1 and leaves the rest empty, so there is
    // an entry to abandon.
    edit->fill({QStringLiteral("Cave"), QStringLiteral("1"), {}, {}, {}});
    edit->Show();
    settle();
    QVERIFY(user_close::close(edit, how));
    // The scenario file must match its snapshot byte for byte, so neither the editor nor the
    // closed windows wrote to it.
    QCOMPARE(readAll(fx.path(QStringLiteral("scenario.vmd"))), scenario);
}

// A fixed child window offers Close and nothing else: no minimise or
// maximise button, and its window menu has no such entries either.
void ClosingTest::titleBarsHaveOnlyACloseButton() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    fx.newScenarioWithMap(QStringLiteral("Cave"));
    m->mnuDungeon->trigger();
    m->mnuTown->trigger();
    // The layout and the two palettes are already open, so find is used; get loads the Information
    // and outline windows if they are not.
    QList<Form*> windows{layoutTitled(QStringLiteral("Cave")), Forms::find<frmDungeonTiles>(),
                         Forms::find<frmTownship>(), Forms::get<frmInfo>(),
                         Forms::get<frmOutline>()};
    for (Form* form : windows) {
        QVERIFY(form);
        QVERIFY2(user_close::hasCloseButton(form), qPrintable(form->objectName()));
        // Title-bar buttons come from the subwindow's flags, not from the form itself.
        const Qt::WindowFlags flags = form->subWindow()->windowFlags();
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        for (QAction* action : form->subWindow()->systemMenu()->actions()) {
            // Strips the mnemonic marker, so an entry such as &Minimize still matches the prefix
            // check.
            const QString text = action->text().remove(QLatin1Char('&'));
            // Only Min and Max entries must be hidden; Close and any other entries are left
            // unchecked.
            if (text.startsWith(QLatin1String("Min")) || text.startsWith(QLatin1String("Max")))
                QVERIFY2(!action->isVisible(), qPrintable(text));
        }
    }
}

VELLUM_TEST(ClosingTest);
#include "tst_closing.moc"
