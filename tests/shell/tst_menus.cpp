/*
 * Exercises the main window's Show menu and its exit path, each test building an AppFixture that
 * starts the application, records scripted dialogs and sets programEnded when the program ends.
 * ShowMenuTest triggers the information-box, foot-notes and basic-text entries and checks their
 * tick marks, whether frmInfo is loaded or shown, and the tool-kind fields of app(). ExitTest
 * drives the exit sequence from the Exit entry, the main window's close box and Ctrl+X. Its data
 * rows vary unsaved changes, the answer given to the save prompt, and whether the closed-map list
 * files exist and belong to this run.
 */
#include "TestFixtures.h"
#include "TestRegistry.h"
#include "UserClose.h"

#include "canvas/PictureBox.h"
#include "canvas/frmIcons.h"
#include "canvas/frmInfo.h"
#include "canvas/frmLayout.h"
#include "document/WorkingFiles.h"
#include "document/frmNewMap.h"
#include "shell/AppState.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace vellum;

// Tests for the information-box, foot-notes and basic-text entries of the Show menu, each
// triggered with the menu enabled.
class ShowMenuTest : public QObject {
    Q_OBJECT
private slots:
    void informationBoxQuirk();
    void informationBoxCloseBoxClearsMark();
    void footNotesAndBasicTextToolKinds();
};

// The mark starts checked while frmInfo is not loaded, so the first trigger only flips the mark
// off and loads the box hidden; the second shows it, and the third hides it again.
void ShowMenuTest::informationBoxQuirk() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    QVERIFY(m->mnuInfo->isChecked());
    QVERIFY(!Forms::isLoaded<frmInfo>());

    m->setShowMenuEnabled(true);
    m->mnuInfo->trigger(); // first use hides the box that was never shown
    settle();
    QVERIFY(!m->mnuInfo->isChecked());
    QVERIFY(Forms::isLoaded<frmInfo>());
    QVERIFY(!Forms::find<frmInfo>()->isShown());

    m->mnuInfo->trigger();
    settle();
    QVERIFY(m->mnuInfo->isChecked());
    QVERIFY(Forms::find<frmInfo>()->isShown());
    // Its load position: 10 twips from the left (the nearest pixel is 1), 300 pixels down.
    QCOMPARE(Forms::find<frmInfo>()->frame()->pos(), QPoint(1, 300));

    // Checked without settle(), so hiding and unchecking happen within the trigger itself.
    m->mnuInfo->trigger();
    QVERIFY(!m->mnuInfo->isChecked());
    QVERIFY(!Forms::find<frmInfo>()->isShown());
}

// The mark is set by hand so that clearing it through the box's own close button can be seen.
void ShowMenuTest::informationBoxCloseBoxClearsMark() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    Forms::get<frmInfo>()->Show();
    m->mnuInfo->setChecked(true);
    QVERIFY(user_close::clickCloseButton(Forms::find<frmInfo>()));
    QVERIFY(!Forms::isLoaded<frmInfo>());
    QVERIFY(!m->mnuInfo->isChecked());
}

// Checking either entry moves toolKind into savedToolKind and empties toolKind; foot notes
// unchecked saves the now-empty kind again. Basic text sets textPreviewReset both when checked and
// when unchecked.
void ShowMenuTest::footNotesAndBasicTextToolKinds() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->setShowMenuEnabled(true);
    app().toolKind = QStringLiteral("TileSet");

    m->mnuFoot->trigger();
    QVERIFY(m->mnuFoot->isChecked());
    QCOMPARE(app().savedToolKind, QStringLiteral("TileSet"));
    QCOMPARE(app().toolKind, QString());

    m->mnuFoot->trigger();
    QVERIFY(!m->mnuFoot->isChecked());
    QCOMPARE(app().savedToolKind, QString()); // the tool kind was already empty

    app().toolKind = QStringLiteral("Draw");
    app().textPreviewReset = false;
    m->mnuBasic->trigger();
    QVERIFY(m->mnuBasic->isChecked());
    QVERIFY(app().textPreviewReset);
    QCOMPARE(app().savedToolKind, QStringLiteral("Draw"));
    QCOMPARE(app().toolKind, QString());

    // Cleared before each trigger so a set flag can only come from that trigger.
    app().textPreviewReset = false;
    m->mnuBasic->trigger();
    QVERIFY(!m->mnuBasic->isChecked());
    QVERIFY(app().textPreviewReset);
}

// Tests for the exit sequence and the three ways of starting it.
class ExitTest : public QObject {
    Q_OBJECT
private slots:
    void exitSequence_data();
    void exitSequence();
    void closeBoxRunsExitSequence();
    void ctrlXIsExitEvenInATextBox();
};

// listCreated sets the flags saying the closed-map list and its copy were made in this run;
// filesPresent says whether both are on disk when Exit is chosen.
void ExitTest::exitSequence_data() {
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("answer"); // MsgResult given to the prompt
    QTest::addColumn<bool>("listCreated");
    QTest::addColumn<bool>("filesPresent");
    QTest::newRow("nothing changed") << false << int(MsgResult::Yes) << false << false;
    QTest::newRow("nothing changed, lists made") << false << int(MsgResult::Yes) << true << true;
    QTest::newRow("yes, lists present") << true << int(MsgResult::Yes) << true << true;
    QTest::newRow("yes, lists already gone") << true << int(MsgResult::Yes) << true << false;
    QTest::newRow("no, lists present") << true << int(MsgResult::No) << true << true;
    QTest::newRow("no, lists not from this run") << true << int(MsgResult::No) << false << true;
}

// Sets up one closed map and one open map with unsaved drawing, arranges the list files and flags
// for the row, then triggers Exit once and checks the prompt, the map image, the list files and
// the end of the program.
void ExitTest::exitSequence() {
    QFETCH(bool, unsaved);
    QFETCH(int, answer);
    QFETCH(bool, listCreated);
    QFETCH(bool, filesPresent);
    AppFixture fx;
    MDIForm1* m = fx.main();
    // Two maps: A closed by the user before the exit, B still open with a
    // box drawn since its image was last written.
    frmLayout* a = fx.newScenarioWithMap(QStringLiteral("A"));
    frmNewMap* newMap = Forms::get<frmNewMap>();
    newMap->Show();
    newMap->txtMapName->setText(QStringLiteral("B"));
    QTest::mouseClick(newMap->cmdOK, Qt::LeftButton);
    settle();
    QVERIFY(user_close::clickCloseButton(a));
    frmLayout* b = layoutTitled(QStringLiteral("B"));
    b->Show();
    settle();
    // Its bytes are read before the box is drawn so the unsaved case can be compared byte for
    // byte.
    const QString imageB = fx.path(QStringLiteral("scenario.vmdB.lrk"));
    const QByteArray imageBefore = readAll(imageB);
    QTest::mouseClick(m->Command2, Qt::LeftButton); // Box
    dragOnCanvas(b, {40, 40}, {200, 120});
    const QImage drawn = b->Picture1->image();

    // Read before the files are changed, for the comparison at the end when the list is kept.
    const QByteArray closedList = readAll(WorkingFiles::closedMapList());
    if (!filesPresent) {
        QFile::remove(WorkingFiles::closedMapList());
        QFile::remove(WorkingFiles::closedMapCopy());
    } else {
        // The list is expected to be on disk already after A was closed; writing the copy makes
        // both files present.
        writeAll(WorkingFiles::closedMapCopy(), "x");
    }
    app().mapListExists = listCreated;
    app().mapListCopyExists = listCreated;
    app().unsavedChanges = unsaved;
    // Earlier prompts are dropped so only the exit's are counted; the queued answer goes unused
    // when no prompt is shown.
    fx.dialogs.clear();
    fx.dialogs.messageAnswers.enqueue(MsgResult(answer));

    m->mnuExit->trigger();

    const auto prompts = fx.dialogs.callsOf(ScriptedDialogs::Kind::Message);
    if (unsaved) {
        QCOMPARE(prompts.size(), 1);
        const MessageRequest& r = prompts.first().message;
        QCOMPARE(r.text, QStringLiteral("You have made changes since the last save. Do you wish "
                                        "to save changes?"));
        QCOMPARE(r.title, QStringLiteral("WAIT!!!!"));
        QCOMPARE(r.buttons, MsgButtons::YesNo);
        QCOMPARE(r.defaultButton, MsgResult::No);
        QCOMPARE(r.icon, MsgIcon::Critical);
    } else {
        QVERIFY(prompts.isEmpty());
    }
    // Only an unsaved run answered Yes saves: row "no, lists present" gives saved false, so B's
    // image keeps its old bytes and unsavedChanges stays true.
    const bool saved = unsaved && MsgResult(answer) == MsgResult::Yes;
    // Saving writes the open map's image; otherwise it keeps its last one.
    if (saved)
        QCOMPARE(QImage(imageB).convertToFormat(drawn.format()), drawn);
    else
        QCOMPARE(readAll(imageB), imageBefore);
    QCOMPARE(app().unsavedChanges, unsaved && !saved);
    QVERIFY(!Forms::isLoaded<frmIcons>());
    // Lists made in this run are deleted, and others are kept as they were: row "no, lists not
    // from this run" keeps both files with the list's content unchanged.
    QCOMPARE(QFile::exists(WorkingFiles::closedMapList()), filesPresent && !listCreated);
    QCOMPARE(QFile::exists(WorkingFiles::closedMapCopy()), filesPresent && !listCreated);
    // A window closed for the save is not a window the user closed.
    if (filesPresent && !listCreated)
        QCOMPARE(readAll(WorkingFiles::closedMapList()), closedList);
    // In every row, whatever the answer, the temporary copy is left behind and the program ends.
    QVERIFY(QFile::exists(WorkingFiles::temporaryCopy()));
    QVERIFY(fx.programEnded);
}

void ExitTest::closeBoxRunsExitSequence() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    app().unsavedChanges = true;
    fx.dialogs.messageAnswers.enqueue(MsgResult::No);
    // The click may report failure once the program has already ended, so either outcome is
    // accepted before the end itself is checked.
    QVERIFY(user_close::clickCloseButton(m) || fx.programEnded);
    QVERIFY(fx.programEnded);
    QCOMPARE(fx.dialogs.messageTexts().size(), 1);
}

// Ctrl+X runs the exit sequence even with the focus in a line edit, and the selected text is not
// cut: the main window's box keeps "1" and the new-map form keeps "Map 1".
void ExitTest::ctrlXIsExitEvenInATextBox() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->WidthText->setFocus();
    m->WidthText->selectAll();
    QTest::keyClick(m->WidthText, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(fx.programEnded);
    QCOMPARE(m->WidthText->text(), QStringLiteral("1")); // nothing was cut

    // The same in a child window's text box that the user clicked into.
    fx.programEnded = false;
    frmNewMap* form = Forms::get<frmNewMap>();
    form->Show();
    settle();
    QTest::mouseClick(form->txtMapName, Qt::LeftButton);
    form->txtMapName->selectAll();
    QTest::keyClick(form->txtMapName, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(fx.programEnded);
    QCOMPARE(form->txtMapName->text(), QStringLiteral("Map 1"));
}

VELLUM_TEST(ShowMenuTest);
VELLUM_TEST(ExitTest);
#include "tst_menus.moc"
