/*
 * Drives File > New and File > Open through the real forms and checks what reaches the disk, the
 * working files and the shared AppState. ScriptedDialogs answers the file dialogs from a queue and
 * records every call. An empty queue stands for a cancelled dialog, so each test queues a path
 * just before the action that asks for it. NewScenarioTest covers the title-block form: writing
 * the header, cancelling, replacing quotes, spell checking, leaving, closing an open scenario and
 * editing the description later. OpenScenarioTest covers how records become outline nodes, files
 * shorter than their counts, repeated opens, cancelling and refusing working files.
 */
#include "OutlineKeys.h"
#include "ScenarioBytes.h"
#include "TestFixtures.h"
#include "TestRegistry.h"
#include "UserClose.h"

#include "canvas/frmIcons.h"
#include "canvas/frmLayout.h"
#include "document/WorkingFiles.h"
#include "document/frmNew.h"
#include "document/frmNewEdit.h"
#include "document/frmNewMap.h"
#include "document/frmOutline.h"
#include "shell/AppState.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace vellum;
namespace sb = scenario_bytes;

namespace {

// File > New, the title block typed, "Create it!" saving as `name`.
frmNew* createScenario(AppFixture& fx, MDIForm1* m, const QString& name) {
    m->mnuNew->trigger();
    frmNew* form = Forms::find<frmNew>();
    form->txtWorking->setText(QStringLiteral("Keep"));
    form->txtAuthor->setText(QStringLiteral("Ann"));
    // A plain newline is written to the file as \r\n, matching the starting text in sb::header.
    form->txtStarting->setPlainText(QStringLiteral("Start, then\nmore"));
    // The save dialog is asked for during the click, so its answer must already be in the queue.
    fx.dialogs.fileAnswers.enqueue(fx.path(name));
    QTest::mouseClick(form->cmdOk, Qt::LeftButton);
    settle();
    // The form is returned even when it hides, so callers can check whether it stayed shown after
    // a refused save.
    return form;
}

void openScenario(AppFixture& fx, MDIForm1* m, const QString& path) {
    fx.dialogs.fileAnswers.enqueue(path);
    m->mnuOpen->trigger();
    settle();
}

} // namespace

class NewScenarioTest : public QObject {
    Q_OBJECT
private slots:
    void createWritesHeaderOnly();
    void createCancelledKeepsWindow();
    void doubleQuoteBecomesApostrophe();
    void spellCheckWithoutSpelling();
    void exitOfNewWindow();
    void newClosesOpenScenarioWithoutAsking();
    void editScenarioDescription();
    void workingFileIsRefusedAsTheName_data();
    void workingFileIsRefusedAsTheName();
};

void NewScenarioTest::createWritesHeaderOnly() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->mnuNew->trigger();
    QVERIFY(!m->mnuSave->isEnabled());
    frmNew* form = Forms::find<frmNew>();
    QVERIFY(form && form->isShown());
    QCOMPARE(form->caption(), QStringLiteral("Sarting a new Scenario"));
    QVERIFY(app().scenarioOpen);
    QVERIFY(!form->lblDate->text().isEmpty());
    // Today's date is replaced with the fixed date in sb::header, so the written file can be
    // compared byte for byte.
    form->lblDate->setText(QStringLiteral("1/2/2024"));

    createScenario(fx, m, "keep.vmd");
    const auto saves = fx.dialogs.callsOf(ScriptedDialogs::Kind::SaveFile);
    QCOMPARE(saves.size(), 1);
    QCOMPARE(saves.first().file.filter, QStringLiteral("Vellum Files(*.vmd)|*.vmd"));
    QVERIFY(saves.first().file.confirmOverwrite);
    // Only the header is written, with counts 0 and 0. The temporary copy gets the same bytes, and
    // the closed map list exists but is empty.
    QCOMPARE(readAll(fx.path("keep.vmd")), sb::header(0, 0));
    QCOMPARE(readAll(WorkingFiles::temporaryCopy()), sb::header(0, 0));
    QVERIFY(QFile::exists(WorkingFiles::closedMapList()));
    QCOMPARE(readAll(WorkingFiles::closedMapList()), QByteArray());
    QVERIFY(app().mapListExists);
    QCOMPARE(app().scenarioPath, fx.path("keep.vmd"));
    QCOMPARE(m->Text2->text(), fx.path("keep.vmd"));
    QVERIFY(m->mnuSave->isEnabled());
    QVERIFY(m->mnurtf->isEnabled());
    QVERIFY(!form->isShown());
    QVERIFY(Forms::find<frmNewMap>() && Forms::find<frmNewMap>()->isShown());
}

void NewScenarioTest::createCancelledKeepsWindow() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->mnuNew->trigger();
    frmNew* form = Forms::find<frmNew>();
    form->txtWorking->setText(QStringLiteral("Keep"));
    QTest::mouseClick(form->cmdOk, Qt::LeftButton); // no answer queued: cancelled
    QVERIFY(app().saveDialogCancelled);
    QVERIFY(form->isShown());
    QCOMPARE(form->txtWorking->text(), QStringLiteral("Keep"));
    QVERIFY(!Forms::isLoaded<frmNewMap>());
    QVERIFY(m->mnuSave->isEnabled()); // enabled before the file was chosen
    QCOMPARE(app().scenarioPath, QString());
    // The working files made by New stay even though no scenario file was chosen.
    QVERIFY(QFile::exists(WorkingFiles::temporaryCopy()));
    QVERIFY(QFile::exists(WorkingFiles::closedMapList()));
    // Pressing again asks again.
    QTest::mouseClick(form->cmdOk, Qt::LeftButton);
    // The cancel left no remembered choice, so the second press opens a second save dialog.
    QCOMPARE(fx.dialogs.callsOf(ScriptedDialogs::Kind::SaveFile).size(), 2);
}

void NewScenarioTest::doubleQuoteBecomesApostrophe() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->mnuNew->trigger();
    frmNew* form = Forms::find<frmNew>();
    // keyClicks types one character at a time, so the quotes are replaced as they are typed, not
    // only on save.
    QTest::keyClicks(form->txtWorking, QStringLiteral("The \"Keep\""));
    QCOMPARE(form->txtWorking->text(), QStringLiteral("The 'Keep'"));
    form->txtStarting->insertPlainText(QStringLiteral("say \"hi\"\nnext \u20ac \u4e2d"));
    // The euro sign is kept but the last character comes back as '?'.
    QCOMPARE(form->txtStarting->toPlainText(), QStringLiteral("say 'hi'\nnext \u20ac ?"));
    form->txtAuthor->setText(QStringLiteral("\"A\"")); // pasted or set: the same rule
    QCOMPARE(form->txtAuthor->text(), QStringLiteral("'A'"));
}

void NewScenarioTest::spellCheckWithoutSpelling() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->mnuNew->trigger();
    frmNew* form = Forms::find<frmNew>();
    form->txtStarting->setPlainText(QStringLiteral("Teh start"));
    // With wordAvailable false, Command1 shows the Sorry message instead of running the speller,
    // and the text stays as typed.
    app().wordAvailable = false;
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    const auto messages = fx.dialogs.callsOf(ScriptedDialogs::Kind::Message);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().message.text,
             QStringLiteral("You need to have Microsoft Word for Windows for this option to work"));
    QCOMPARE(messages.first().message.title, QStringLiteral("Sorry"));
    QCOMPARE(form->txtStarting->toPlainText(), QStringLiteral("Teh start"));

    app().wordAvailable = true;
    // The scripted speller returns corrected texts containing double quotes, which must pass
    // through the same apostrophe rule as typed text.
    fx.dialogs.speller = [](QStringList texts) {
        for (QString& t : texts)
            t.replace("Teh", "The \"x\"");
        return texts;
    };
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(form->txtStarting->toPlainText(), QStringLiteral("The 'x' start"));
}

void NewScenarioTest::exitOfNewWindow() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->mnuNew->trigger();
    frmNew* form = Forms::find<frmNew>();
    // A non-empty closed map list and a set flag let the test see that Exit deletes the file but
    // leaves mapListExists set.
    writeAll(WorkingFiles::closedMapList(), "x");
    app().mapListExists = true;
    QTest::mouseClick(form->cmdExit, Qt::LeftButton);
    QVERIFY(!Forms::isLoaded<frmNew>());
    QVERIFY(!app().scenarioOpen);
    QVERIFY(!QFile::exists(WorkingFiles::closedMapList()));
    QVERIFY(app().mapListExists); // the flag stays set

    m->mnuNew->trigger();
    QVERIFY(app().scenarioOpen);
    // Closing through the window's close button ends the scenario as Exit does.
    QVERIFY(user_close::clickCloseButton(Forms::find<frmNew>()));
    QVERIFY(!app().scenarioOpen);
}

void NewScenarioTest::newClosesOpenScenarioWithoutAsking() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    writeAll(fx.path("two.vmd"), sb::header(2, 0) + sb::map("Map1") + sb::map("Map2"));
    openScenario(fx, m, fx.path("two.vmd"));
    QVERIFY(app().scenarioOpen);
    frmOutline* outline = Forms::find<frmOutline>();
    // Clicking the first map node opens a layout window for it.
    QTest::mouseClick(
        outline->TreeView1->viewport(), Qt::LeftButton, {},
        outline->TreeView1->visualItemRect(outline->TreeView1->topLevelItem(0)).center());
    settle();
    QCOMPARE(app().layoutWindows.size(), 3);
    // layoutWindows holds two slots before any layout window opens (see twoMapsGiveTwoNodes), so
    // the new window is at index 2.
    auto* first = qobject_cast<frmLayout*>(app().layoutWindows.at(2).data());
    QVERIFY(first);
    // A closed map copy and a non-zero map number are set here so the test can see New clear them.
    writeAll(WorkingFiles::closedMapCopy(), "x");
    app().newMapNumber = 5;
    // Cleared so that only dialogs raised by New are counted below.
    fx.dialogs.clear();

    m->mnuNew->trigger();
    QVERIFY(fx.dialogs.callsOf(ScriptedDialogs::Kind::Message).isEmpty());
    QVERIFY(!first->isLoaded());
    QVERIFY(QFile::exists(fx.path("two.vmdMap1.lrk"))); // closed under "Yes": image written
    QVERIFY(!QFile::exists(WorkingFiles::closedMapList()));
    QVERIFY(!QFile::exists(WorkingFiles::closedMapCopy()));
    QVERIFY(!app().mapListExists);
    QVERIFY(!app().mapListCopyExists);
    QCOMPARE(outline->TreeView1->topLevelItemCount(), 0);
    QVERIFY(!outline->isShown());
    // New resets its counters to zero as well as clearing and hiding the outline.
    QCOMPARE(app().newMapNumber, qint16(0));
    QCOMPARE(app().mapNodeCount, qint16(0));
    QVERIFY(!Forms::isLoaded<frmIcons>());
    QVERIFY(Forms::find<frmNew>()->isShown());
}

void NewScenarioTest::editScenarioDescription() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    // The records after the header must survive the description edit byte for byte.
    const QByteArray rest = sb::map("Map1") + sb::footnote("Map1", "1");
    writeAll(fx.path("keep.vmd"), sb::header(1, 1) + rest);
    openScenario(fx, m, fx.path("keep.vmd"));
    frmOutline* outline = Forms::find<frmOutline>();
    QTest::mouseClick(outline->Command2, Qt::LeftButton);
    frmNewEdit* edit = Forms::find<frmNewEdit>();
    QVERIFY(edit && edit->isShown());
    QCOMPARE(edit->caption(), QStringLiteral("Scenario Description Edit"));
    QCOMPARE(edit->cmdOk->text(), QStringLiteral("OK"));
    QCOMPARE(edit->txtWorking->text(), QStringLiteral("Keep"));
    QCOMPARE(edit->lblDate->text(), QStringLiteral("1/2/2024"));
    QCOMPARE(edit->txtStarting->toPlainText(), QStringLiteral("Start, then\nmore"));
    edit->txtWorking->setText(QStringLiteral("Tower"));
    edit->txtStarting->setPlainText(QStringLiteral("New\nstart"));
    QTest::mouseClick(edit->cmdOk, Qt::LeftButton);
    QVERIFY(!Forms::isLoaded<frmNewEdit>());
    // Only the first record changes. The new title and starting text are written, with the line
    // break as \r\n, while the author, the date and the counts 1,1 are kept.
    QCOMPARE(readAll(fx.path("keep.vmd")),
             "\"Tower\",\"Ann\",\"1/2/2024\",\"New\r\nstart\",1,1\r\n" + rest);
    // The caption is the title in upper case followed by a space, like "KEEP " in
    // twoMapsGiveTwoNodes.
    QCOMPARE(outline->caption(), QStringLiteral("TOWER "));
}

class OpenScenarioTest : public QObject {
    Q_OBJECT
private slots:
    void twoMapsGiveTwoNodes();
    void footnoteBecomesChildOfItsMap();
    void shortFileKeepsWhatWasRead();
    void secondOpenResetsFootnoteCount();
    void cancelledOpenChangesNothing();
    void workingFileIsRefused_data();
    void workingFileIsRefused();
};

void OpenScenarioTest::twoMapsGiveTwoNodes() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    writeAll(fx.path("two.vmd"), sb::header(2, 0) + sb::map("Map1") + sb::map("Map2"));
    openScenario(fx, m, fx.path("two.vmd"));
    frmOutline* outline = Forms::find<frmOutline>();
    // Each map node's key is "Map" plus its 1-based position, and its text is the map's title.
    QCOMPARE(nodeKeys(outline), (QStringList{"Map1=Map1", "Map2=Map2"}));
    QCOMPARE(outline->caption(), QStringLiteral("KEEP "));
    QVERIFY(outline->isShown());
    // The map records, without the header, are copied into the closed map list.
    QCOMPARE(readAll(WorkingFiles::closedMapList()), sb::map("Map1") + sb::map("Map2"));
    QVERIFY(app().scenarioOpen);
    QCOMPARE(app().closedMapsPending, qint16(1));
    QVERIFY(app().outlineStarted);
    QCOMPARE(app().toolKind, QStringLiteral("TileSet"));
    QVERIFY(m->showMenuEnabled());
    QVERIFY(m->mnuSave->isEnabled());
    QVERIFY(m->mnurtf->isEnabled());
    QVERIFY(!m->mnuUndo->isEnabled());
    // Opening adds a second, empty slot to layoutWindows; the layout window for a map only fills a
    // slot when its node is clicked.
    QCOMPARE(app().layoutWindows.size(), 2);
    QVERIFY(!app().layoutWindows.at(1)); // no layout window opens
    const auto opens = fx.dialogs.callsOf(ScriptedDialogs::Kind::OpenFile);
    QCOMPARE(opens.first().file.filter, QStringLiteral("Vellum Files(*.vmd)|*.vmd"));
}

void OpenScenarioTest::footnoteBecomesChildOfItsMap() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    writeAll(fx.path("f.vmd"), sb::header(2, 2) + sb::map("Map1") + sb::map("Map2") +
                                   sb::footnote("Map2", "7") + sb::footnote("Nowhere", "8"));
    openScenario(fx, m, fx.path("f.vmd"));
    // Key numbering runs across all nodes: Map1 and Map2, then Child3 for the footnote under Map2.
    // The footnote naming "Nowhere" gets no node but still counts in footnoteCount, so the counts
    // are 2 footnotes and 3 nodes.
    QCOMPARE(nodeKeys(Forms::find<frmOutline>()),
             (QStringList{"Map1=Map1", "Map2=Map2", "  Child3=7"}));
    QCOMPARE(app().footnoteCount, qint16(2));
    QCOMPARE(app().footnoteNodeCount, qint16(3));
}

void OpenScenarioTest::shortFileKeepsWhatWasRead() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    // The header promises three maps but the file ends after one. The map that was read stays in
    // the outline, no message appears, and the scenario is not marked open.
    writeAll(fx.path("short.vmd"), sb::header(3, 0) + sb::map("Map1"));
    openScenario(fx, m, fx.path("short.vmd"));
    QCOMPARE(nodeKeys(Forms::find<frmOutline>()), (QStringList{"Map1=Map1"}));
    QVERIFY(!app().scenarioOpen); // as it was before
    QVERIFY(m->showMenuEnabled());
    QVERIFY(!m->mnuSave->isEnabled());
    QVERIFY(fx.dialogs.callsOf(ScriptedDialogs::Kind::Message).isEmpty());
}

void OpenScenarioTest::secondOpenResetsFootnoteCount() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    writeAll(fx.path("a.vmd"), sb::header(1, 3) + sb::map("A") + sb::footnote("A", "1") +
                                   sb::footnote("A", "2") + sb::footnote("A", "3"));
    writeAll(fx.path("b.vmd"), sb::header(1, 1) + sb::map("B") + sb::footnote("B", "1"));
    openScenario(fx, m, fx.path("a.vmd"));
    QCOMPARE(app().footnoteCount, qint16(3));
    // The second open counts afresh, giving 1 rather than 3 + 1, and node keys restart at Map1.
    openScenario(fx, m, fx.path("b.vmd"));
    QCOMPARE(app().footnoteCount, qint16(1));
    QCOMPARE(nodeKeys(Forms::find<frmOutline>()), (QStringList{"Map1=B", "  Child2=1"}));
    QVERIFY(m->mnuUndo->isEnabled()); // a scenario was open before
}

void OpenScenarioTest::cancelledOpenChangesNothing() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->mnuOpen->trigger(); // no answer: cancelled
    QVERIFY(!app().scenarioOpen);
    QVERIFY(!m->showMenuEnabled());
    QVERIFY(!QFile::exists(WorkingFiles::closedMapList()));
    QVERIFY(fx.dialogs.callsOf(ScriptedDialogs::Kind::Message).isEmpty());
}

// Each of the three working file names, placed in the fixture's folder, is offered as the name to
// save under.
void NewScenarioTest::workingFileIsRefusedAsTheName_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("trash.bak") << "trash.bak";
    QTest::newRow("trash.vmc") << "trash.vmc";
    QTest::newRow("trash.vmr") << "trash.vmr";
}

// A working file chosen in the save dialog is refused as a cancelled choice
// is, with a message naming it; trash.vmr, which "Create it!" does not write
// itself, keeps its bytes.
void NewScenarioTest::workingFileIsRefusedAsTheName() {
    QFETCH(QString, name);
    AppFixture fx;
    MDIForm1* m = fx.main();
    const QString working = fx.path(name);
    // Bytes written in advance, so the test can check they are unchanged after the refused save.
    writeAll(WorkingFiles::closedMapCopy(), sb::map("Kept"));
    frmNew* form = createScenario(fx, m, name);
    const QStringList texts = fx.dialogs.messageTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().contains(working) && texts.first().contains("working file"),
             qPrintable(texts.first()));
    // A refusal sets the same flag as cancelling the dialog, so the form stays shown and no map
    // form opens.
    QVERIFY(app().saveDialogCancelled);
    QVERIFY(form->isShown());
    QVERIFY(!Forms::isLoaded<frmNewMap>());
    QCOMPARE(app().scenarioPath, QString());
    QCOMPARE(m->Text2->text(), QString());
    QCOMPARE(readAll(WorkingFiles::closedMapCopy()), sb::map("Kept"));
}

VELLUM_TEST(NewScenarioTest);
void OpenScenarioTest::workingFileIsRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("trash.bak") << "trash.bak";
    QTest::newRow("trash.vmc") << "trash.vmc";
    QTest::newRow("trash.vmr") << "trash.vmr";
}

// A working file chosen in the open dialog is refused as a cancelled choice
// is, with a message naming it, and keeps its bytes.
void OpenScenarioTest::workingFileIsRefused() {
    QFETCH(QString, name);
    AppFixture fx;
    MDIForm1* m = fx.main();
    const QString working = fx.path(name);
    // A valid scenario, so the only reason to refuse it is its name.
    const QByteArray bytes = sb::header(2, 0) + sb::map("Map1") + sb::map("Map2");
    writeAll(working, bytes);
    openScenario(fx, m, working);
    const QStringList texts = fx.dialogs.messageTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().contains(working) && texts.first().contains("working file"),
             qPrintable(texts.first()));
    // The refused file is neither read into the outline nor rewritten.
    QCOMPARE(readAll(working), bytes);
    QVERIFY(!app().scenarioOpen);
    QCOMPARE(app().scenarioPath, QString());
    QVERIFY(!Forms::find<frmOutline>()->isShown());
    QVERIFY(!m->showMenuEnabled());
    QVERIFY(!m->mnuSave->isEnabled());
}

VELLUM_TEST(OpenScenarioTest);
#include "tst_lifecycle.moc"
