/*
 * Drives the footnote and text windows through the real menus, buttons and keys, with scripted
 * dialog answers. Results are checked in the scenario file's bytes, the outline, the application
 * state and the map canvas. Scenario writes a scenario built with scenario_bytes, plus a
 * graph-paper image per map, into the fixture folder, opens it through File > Open and clicks the
 * listed maps in the outline. FootnoteTest covers making, refusing and editing footnotes and spell
 * checking their descriptions. CanvasTextTest covers the preview that follows the pointer,
 * placement on release, and undo; canvas text is detected by counting pixels darker than grey 100
 * in a 40 × 24 box.
 */
#include "../document/ScenarioBytes.h"
#include "TestFixtures.h"
#include "TestRegistry.h"
#include "UserClose.h"

#include "annotations/SpellAction.h"
#include "annotations/SpellCheck.h"
#include "annotations/SpellEngine.h"
#include "annotations/frmBasic.h"
#include "annotations/frmFoot.h"
#include "annotations/frmFootEdit.h"
#include "canvas/BlankGrid.h"
#include "canvas/PictureBox.h"
#include "canvas/frmInfo.h"
#include "canvas/frmLayout.h"
#include "document/frmOutline.h"
#include "shell/AppState.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "tiles/frmDungeonTiles.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace vellum;
namespace sb = scenario_bytes;

namespace {

// Resolved inside the fixture's folder by path().
const QString kScenario = QStringLiteral("keep.vmd");

// Pixels dark enough to be text (the canvas draws in black on graph paper).
int darkPixels(const QImage& image, const QRect& area) {
    int dark = 0;
    // Clipped to the image: a box reaching past an edge counts only the pixels inside, and one
    // wholly outside counts 0.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    return dark;
}

// Where a text printed at `at` lies.
QRect textArea(QPoint at) {
    return {at, QSize(40, 24)};
}

// A scenario opened through File > Open, with the windows of some of its
// maps opened from the outline, as a user gets there.
struct Scenario {
    AppFixture& fx;
    MDIForm1* m;

    Scenario(AppFixture& fixture, const QByteArray& bytes, const QStringList& open)
        : fx(fixture), m(fixture.main()) {
        writeAll(path(), bytes);
        // Every map has its image: graph paper.
        for (const QString& title : {QStringLiteral("Cave"), QStringLiteral("Hall")})
            blankGridPicture().save(path() + title + QStringLiteral(".lrk"), "BMP");
        // The queued file answer is taken by the open dialog. Clearing the dialogs afterwards
        // keeps these setup calls out of what the tests count.
        fx.dialogs.fileAnswers.enqueue(path());
        m->mnuOpen->trigger();
        settle();
        for (const QString& title : open)
            clickNode(title);
        fx.dialogs.clear();
    }

    QString path() const { return fx.path(kScenario); }
    QByteArray bytes() const { return readAll(path()); }

    void clickNode(const QString& text, const QString& parent = {}) {
        frmOutline* outline = Forms::find<frmOutline>();
        for (QTreeWidgetItem* item :
             outline->TreeView1->findItems(text, Qt::MatchExactly | Qt::MatchRecursive)) {
            // With a parent given, only a node whose parent's text matches is taken; this tells
            // apart equal labels under different maps.
            if (!parent.isEmpty() && (!item->parent() || item->parent()->text(0) != parent))
                continue;
            outline->TreeView1_NodeClick(item);
            settle();
            return;
        }
        // Reached only when no node matches; QFAIL records the failure and returns from this
        // helper.
        QFAIL(qPrintable("no node " + text));
    }

    frmLayout* map(const QString& title) {
        frmLayout* layout = layoutTitled(title);
        layout->Show();
        settle();
        return layout;
    }

    // F1, then the label and the three descriptions typed in.
    frmFoot* footnote(const QString& label, const QString& text = QStringLiteral("x")) {
        m->mnuFoot->trigger();
        settle();
        frmFoot* form = Forms::find<frmFoot>();
        QTest::keyClicks(form->Text1, label);
        QTest::keyClicks(form->txtbeg, text + QStringLiteral(" begins"));
        QTest::keyClicks(form->txtread, text + QStringLiteral(" read"));
        QTest::keyClicks(form->txtNoread, text + QStringLiteral(","));
        // Return in the third box starts a new line, which the box shows as "\n" and the file
        // stores as CR LF, as editingFromTheOutline checks.
        QTest::keyClick(form->txtNoread, Qt::Key_Return);
        QTest::keyClicks(form->txtNoread, QStringLiteral("not read"));
        return form;
    }

    void ok(frmFoot* form) {
        QTest::mouseClick(form->cmdOK, Qt::LeftButton);
        settle();
    }

    QStringList footnoteNodes(const QString& mapTitle) const {
        QStringList labels;
        // findItems without MatchRecursive matches only top-level items, the maps; their
        // children's texts are the footnote labels.
        for (QTreeWidgetItem* item :
             Forms::find<frmOutline>()->TreeView1->findItems(mapTitle, Qt::MatchExactly))
            for (int i = 0; i < item->childCount(); ++i)
                labels << item->child(i)->text(0);
        return labels;
    }
};

// Two maps and no footnotes. The header's second argument is the footnote count, which each saved
// footnote raises.
const QByteArray kTwoMaps = sb::header(2, 0) + sb::map("Cave") + sb::map("Hall");

} // namespace

class FootnoteTest : public QObject {
    Q_OBJECT
private slots:
    void firstFootnoteOfAScenario();
    void quotesAreStoredAsApostrophes();
    void emptyLabelIsRefused();
    void duplicates_data();
    void duplicates();
    void duplicateAnsweredNoKeepsTheTexts();
    void duplicateAnsweredYesWritesNothing();
    void noMapWindowIsRefused();
    void failedRewriteKeepsTheWindow();
    void fullCountIsRefused();
    void exitAndCloseBox();
    void editingFromTheOutline();
    void spellCheckGoesThroughTheDescriptions();
};

// The first footnote: header count 0 to 1, the record after the maps, a
// node under its map, and the window waiting, hidden, for the click.
void FootnoteTest::firstFootnoteOfAScenario() {
    AppFixture fx;
    Scenario sc(fx, kTwoMaps, {"Cave", "Hall"});
    sc.map("Cave");
    // Set before F1 so the test can see it moved into savedToolKind and cleared while the window
    // is open.
    app().toolKind = QStringLiteral("TileSet");
    frmFoot* form = sc.footnote(QStringLiteral("1"));
    QCOMPARE(form->caption(), QStringLiteral("FootNotes"));
    QVERIFY(sc.m->mnuFoot->isChecked());
    QCOMPARE(app().toolKind, QString());
    QCOMPARE(app().savedToolKind, QStringLiteral("TileSet"));
    sc.ok(form);
    QCOMPARE(sc.bytes(),
             sb::header(2, 1) + sb::map("Cave") + sb::map("Hall") + sb::footnote("Cave", "1"));
    QCOMPARE(app().footnoteCount, qint16(1));
    QCOMPARE(sc.footnoteNodes("Cave"), QStringList{"1"});
    QVERIFY(sc.footnoteNodes("Hall").isEmpty());
    // The new node's key is "Child" followed by the node count.
    QCOMPARE(app().footnoteNodeKey, QStringLiteral("Child%1").arg(app().footnoteNodeCount));
    QCOMPARE(app().toolKind, QStringLiteral("Footnotes"));
    QCOMPARE(sc.m->statusMode(), QStringLiteral("Tile Mode"));
    QVERIFY(!sc.m->mnuFoot->isChecked());
    // After OK the form stays loaded but hidden, label intact, until a canvas click places the
    // label.
    QVERIFY(Forms::isLoaded<frmFoot>() && !form->isShown());
    QCOMPARE(form->Text1->text(), QStringLiteral("1"));
}

void FootnoteTest::quotesAreStoredAsApostrophes() {
    AppFixture fx;
    Scenario sc(fx, kTwoMaps, {"Hall"});
    frmLayout* hall = sc.map("Hall");
    frmFoot* form = sc.footnote(QStringLiteral("\"A\""), QStringLiteral("\"x\""));
    // Double quotes become apostrophes as they are typed, in the label and in the descriptions,
    // and the file stores the apostrophes.
    QCOMPARE(form->Text1->text(), QStringLiteral("'A'"));
    QCOMPARE(form->txtbeg->toPlainText(), QStringLiteral("'x' begins"));
    sc.ok(form);
    QCOMPARE(sc.bytes(), sb::header(2, 1) + sb::map("Cave") + sb::map("Hall") +
                             sb::footnote("Hall", "'A'", "'x'"));
    // Twelve characters do not fit the label.
    clickCanvasAt(hall, {100, 100});
    frmFoot* next = sc.footnote(QStringLiteral("123456789012"));
    // Only 11 of the 12 typed characters are kept.
    QCOMPARE(next->Text1->text(), QStringLiteral("12345678901"));
}

void FootnoteTest::emptyLabelIsRefused() {
    AppFixture fx;
    Scenario sc(fx, kTwoMaps, {"Cave"});
    sc.map("Cave");
    frmFoot* form = sc.footnote(QString());
    sc.ok(form);
    const auto calls = fx.dialogs.callsOf(ScriptedDialogs::Kind::Message);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().message.text,
             QStringLiteral("You must at Least input a Foontnote Number."));
    QCOMPARE(calls.first().message.title, QStringLiteral("Error"));
    // The refusal leaves the window shown, the tool empty and the file unchanged byte for byte.
    QVERIFY(form->isShown());
    QCOMPARE(app().toolKind, QString());
    QCOMPARE(sc.bytes(), kTwoMaps);
}

void FootnoteTest::duplicates_data() {
    QTest::addColumn<QString>("existingMap");
    QTest::addColumn<QString>("existingLabel");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("duplicate");
    // The check is per map and matches labels exactly: the same label on another map, "01" beside
    // "1", and "A" beside "a" are all new footnotes.
    QTest::newRow("same map, same label") << "Cave"
                                          << "1"
                                          << "1" << true;
    QTest::newRow("same label, other map") << "Hall"
                                           << "1"
                                           << "1" << false;
    QTest::newRow("1 and 01") << "Cave"
                              << "1"
                              << "01" << false;
    QTest::newRow("a and A") << "Cave"
                             << "a"
                             << "A" << false;
}

void FootnoteTest::duplicates() {
    QFETCH(QString, existingMap);
    QFETCH(QString, existingLabel);
    QFETCH(QString, label);
    QFETCH(bool, duplicate);
    AppFixture fx;
    const QByteArray bytes = sb::header(2, 1) + sb::map("Cave") + sb::map("Hall") +
                             sb::footnote(existingMap.toLatin1(), existingLabel.toLatin1());
    Scenario sc(fx, bytes, {"Cave"});
    sc.map("Cave");
    // No is queued in every row but is read only when the duplicate question is asked.
    fx.dialogs.messageAnswers.enqueue(MsgResult::No);
    sc.ok(sc.footnote(label));
    const auto calls = fx.dialogs.callsOf(ScriptedDialogs::Kind::Message);
    QCOMPARE(calls.size(), duplicate ? 1 : 0);
    if (duplicate) {
        const MessageRequest& r = calls.first().message;
        QCOMPARE(r.text, QStringLiteral("You already have a footnote labeled ") + label +
                             QStringLiteral(". Do you wish to make a duplicate footnote?"));
        QCOMPARE(r.title, QStringLiteral("Error"));
        QCOMPARE(r.buttons, MsgButtons::YesNo);
        QCOMPARE(r.defaultButton, MsgResult::No);
        QCOMPARE(r.icon, MsgIcon::Critical);
        QCOMPARE(sc.bytes(), bytes);
    } else {
        // A new footnote is appended after the existing record and the header count becomes 2.
        QCOMPARE(sc.bytes(), sb::header(2, 2) + sb::map("Cave") + sb::map("Hall") +
                                 sb::footnote(existingMap.toLatin1(), existingLabel.toLatin1()) +
                                 sb::footnote("Cave", label.toLatin1()));
    }
}

void FootnoteTest::duplicateAnsweredNoKeepsTheTexts() {
    AppFixture fx;
    const QByteArray bytes =
        sb::header(2, 1) + sb::map("Cave") + sb::map("Hall") + sb::footnote("Cave", "7");
    Scenario sc(fx, bytes, {"Cave"});
    sc.map("Cave");
    frmFoot* form = sc.footnote(QStringLiteral("7"), QStringLiteral("y"));
    fx.dialogs.messageAnswers.enqueue(MsgResult::No);
    sc.ok(form);
    // Answering No leaves the window open with all four texts, the Footnotes tool, "Footnote Mode"
    // and an unchanged file.
    QVERIFY(form->isShown());
    QCOMPARE(form->Text1->text(), QStringLiteral("7"));
    QCOMPARE(form->txtbeg->toPlainText(), QStringLiteral("y begins"));
    QCOMPARE(form->txtread->toPlainText(), QStringLiteral("y read"));
    QCOMPARE(form->txtNoread->toPlainText(), QStringLiteral("y,\nnot read"));
    QCOMPARE(app().toolKind, QStringLiteral("Footnotes"));
    QCOMPARE(sc.m->statusMode(), QStringLiteral("Footnote Mode"));
    QCOMPARE(sc.bytes(), bytes);
}

// Yes prints the label at once near the canvas's top-left corner and
// records nothing.
void FootnoteTest::duplicateAnsweredYesWritesNothing() {
    AppFixture fx;
    const QByteArray bytes =
        sb::header(2, 1) + sb::map("Cave") + sb::map("Hall") + sb::footnote("Cave", "7");
    Scenario sc(fx, bytes, {"Cave"});
    frmLayout* cave = sc.map("Cave");
    const QImage before = cave->Picture1->image();
    app().toolKind = QStringLiteral("Draw");
    frmFoot* form = sc.footnote(QStringLiteral("7"));
    fx.dialogs.messageAnswers.enqueue(MsgResult::Yes);
    // Kept so the test can show that Yes adds no outline node.
    const int nodes = app().footnoteNodeCount;
    sc.ok(form);
    QCOMPARE(sc.bytes(), bytes);
    QCOMPARE(sc.footnoteNodes("Cave"), QStringList{"7"});
    QCOMPARE(app().footnoteNodeCount, nodes);
    QVERIFY(!Forms::isLoaded<frmFoot>());
    QCOMPARE(app().toolKind, QStringLiteral("Draw"));
    QCOMPARE(sc.m->statusMode(), QStringLiteral("Tile Mode"));
    const QImage after = cave->Picture1->image();
    // Yes prints at once: more dark pixels near (7, 7), while the 300-pixel square from (100, 100)
    // stays as it was.
    QVERIFY(darkPixels(after, textArea({7, 7})) > darkPixels(before, textArea({7, 7})));
    QCOMPARE(after.copy(100, 100, 300, 300), before.copy(100, 100, 300, 300));
    // picture() equals image(), so the printed label is committed, not a preview.
    QCOMPARE(cave->Picture1->picture(), after); // committed
}

// A footnote belongs to a map: with no map window behind the FootNotes
// window, OK says so and changes nothing.
void FootnoteTest::noMapWindowIsRefused() {
    AppFixture fx;
    Scenario sc(fx, kTwoMaps, {});
    // Opening the dungeon palette puts a window that is not a map behind the FootNotes window.
    sc.m->mnuDungeon->trigger(); // a palette is the window behind
    settle();
    frmFoot* form = sc.footnote(QStringLiteral("1"));
    sc.ok(form);
    QCOMPARE(fx.dialogs.messageTexts().size(), 1);
    QVERIFY(form->isShown());
    QCOMPARE(app().toolKind, QString());
    // Nothing is counted and the file is untouched.
    QCOMPARE(app().footnoteCount, qint16(0));
    QCOMPARE(sc.bytes(), kTwoMaps);
}

void FootnoteTest::failedRewriteKeepsTheWindow() {
    AppFixture fx;
    Scenario sc(fx, kTwoMaps, {"Cave"});
    sc.map("Cave");
    frmFoot* form = sc.footnote(QStringLiteral("1"));
    // The scenario file has gone, a folder in its place.
    QFile::remove(sc.path());
    // A folder at the scenario's path makes the rewrite fail. The single message must name the
    // path, and the window keeps the typed text while nothing is counted or added.
    QVERIFY(QDir().mkdir(sc.path()));
    sc.ok(form);
    const QStringList texts = fx.dialogs.messageTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().contains(sc.path()), qPrintable(texts.first()));
    QVERIFY(form->isShown());
    QCOMPARE(form->txtbeg->toPlainText(), QStringLiteral("x begins"));
    QCOMPARE(app().footnoteCount, qint16(0));
    QVERIFY(sc.footnoteNodes("Cave").isEmpty());
    QCOMPARE(app().toolKind, QString());
    QVERIFY(sc.m->mnuFoot->isChecked());
}

void FootnoteTest::fullCountIsRefused() {
    AppFixture fx;
    Scenario sc(fx, kTwoMaps, {"Cave"});
    sc.map("Cave");
    // 32767 is the largest qint16, so OK refuses with one message, and neither the count nor the
    // file changes.
    app().footnoteCount = 32767;
    frmFoot* form = sc.footnote(QStringLiteral("1"));
    sc.ok(form);
    QCOMPARE(fx.dialogs.messageTexts().size(), 1);
    QCOMPARE(app().footnoteCount, qint16(32767));
    QCOMPARE(sc.bytes(), kTwoMaps);
    QVERIFY(form->isShown());
}

void FootnoteTest::exitAndCloseBox() {
    AppFixture fx;
    Scenario sc(fx, kTwoMaps, {"Cave"});
    sc.map("Cave");
    app().toolKind = QStringLiteral("Pencil");
    frmFoot* form = sc.footnote(QStringLiteral("1"));
    // Exit unloads the window, clears the menu mark and brings back the "Pencil" tool saved when
    // the window opened.
    QTest::mouseClick(form->cmdExit, Qt::LeftButton);
    QVERIFY(!Forms::isLoaded<frmFoot>());
    QVERIFY(!sc.m->mnuFoot->isChecked());
    QCOMPARE(app().toolKind, QStringLiteral("Pencil"));

    // The close box only clears the mark; the window comes back empty.
    form = sc.footnote(QStringLiteral("2"));
    QVERIFY(user_close::clickCloseButton(form));
    QVERIFY(!sc.m->mnuFoot->isChecked());
    // After the close box the tool stays empty rather than being restored.
    QCOMPARE(app().toolKind, QString());
    sc.m->mnuFoot->trigger();
    QCOMPARE(Forms::find<frmFoot>()->Text1->text(), QString());
    QCOMPARE(sc.bytes(), kTwoMaps);
}

// A click on a footnote node opens it for editing; OK changes the three
// descriptions of that footnote and nothing else, in place.
void FootnoteTest::editingFromTheOutline() {
    AppFixture fx;
    const QByteArray bytes = sb::header(2, 3) + sb::map("Cave") + sb::map("Hall") +
                             sb::footnote("Cave", "1", "a") + sb::footnote("Hall", "1", "b") +
                             sb::footnote("Cave", "2", "c");
    Scenario sc(fx, bytes, {});
    // Two footnotes are labelled "1"; the parent argument picks Hall's.
    sc.clickNode(QStringLiteral("1"), QStringLiteral("Hall"));
    frmFootEdit* edit = Forms::find<frmFootEdit>();
    QVERIFY(edit && edit->isShown());
    QCOMPARE(edit->caption(), QStringLiteral("FootNote Edit"));
    QCOMPARE(edit->Text2->text(), QStringLiteral("Hall"));
    QCOMPARE(edit->Text1->text(), QStringLiteral("1"));
    // The map name and the label are shown, but the label box is disabled, leaving only the three
    // descriptions editable.
    QVERIFY(!edit->Text1->isEnabled());
    QCOMPARE(edit->txtbeg->toPlainText(), QStringLiteral("b begins"));
    QCOMPARE(edit->txtNoread->toPlainText(), QStringLiteral("b,\nnot read"));

    edit->txtread->clear();
    QTest::keyClicks(edit->txtread, QStringLiteral("say \"hi\""));
    QTest::mouseClick(edit->cmdOK, Qt::LeftButton);
    QVERIFY(!Forms::isLoaded<frmFootEdit>());
    // Only Hall's record is rewritten in place, with the typed double quotes stored as
    // apostrophes; the header and the other records are untouched.
    QCOMPARE(sc.bytes(), sb::header(2, 3) + sb::map("Cave") + sb::map("Hall") +
                             sb::footnote("Cave", "1", "a") +
                             "\"Hall\",\"1\",\"b begins\",\"say 'hi'\",\"b,\r\nnot read\"\r\n" +
                             sb::footnote("Cave", "2", "c"));
}

// "Spell Check" checks the three descriptions in turn, never the label.
void FootnoteTest::spellCheckGoesThroughTheDescriptions() {
    AppFixture fx;
    // The dictionary knows the listed words, so "cta", "tca" and "dgo" are the only words that can
    // be prompted.
    writeDictionary(fx.folder(), QStringLiteral("en_US"), "SET UTF-8\n",
                    {"begins", "read", "not", "x", "cat"});
    SpellEngine::setSearchFolders({fx.folder()});
    Scenario sc(fx, kTwoMaps, {"Cave"});
    app().wordAvailable = true;
    sc.map("Cave");
    frmFoot* form = sc.footnote(QStringLiteral("lbl"));
    form->txtread->setPlainText(QStringLiteral("cta read"));
    form->txtNoread->setPlainText(QStringLiteral("not tca"));
    // The two actions answer the prompts in order, one per misspelt word.
    fx.dialogs.spellingActions << SpellAction::change(QStringLiteral("cat"))
                               << SpellAction::change(QStringLiteral("cat"));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(form->txtread->toPlainText(), QStringLiteral("cat read"));
    QCOMPARE(form->txtNoread->toPlainText(), QStringLiteral("not cat"));
    // "lbl" is not in the dictionary, yet it is never prompted, which shows the label box is
    // skipped.
    QCOMPARE(fx.dialogs.promptedWords(), (QStringList{"cta", "tca"}));
    QCOMPARE(form->Text1->text(), QStringLiteral("lbl"));
    // One message for the whole press.
    QCOMPARE(fx.dialogs.messageTexts(), QStringList{kCheckCompleteText});

    // Close in one box ends the check: the boxes after it stay as they are.
    form->txtbeg->setPlainText(QStringLiteral("dgo begins"));
    form->txtread->setPlainText(QStringLiteral("dgo read"));
    fx.dialogs.clear();
    fx.dialogs.spellingPrompts.clear();
    // Close at "dgo" in txtbeg stops the check: the "dgo" in txtread is never prompted and no
    // completion message appears.
    fx.dialogs.spellingActions << SpellAction::close();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(fx.dialogs.promptedWords(), QStringList{"dgo"});
    QCOMPARE(form->txtread->toPlainText(), QStringLiteral("dgo read"));
    QVERIFY(fx.dialogs.messageTexts().isEmpty());

    // With wordAvailable false, Spell Check only shows a message and checks nothing.
    app().wordAvailable = false;
    fx.dialogs.clear();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(fx.dialogs.messageTexts(),
             QStringList{"You need to have Microsoft Word for Windows for this option to work"});
}

// The label and the basic text on the canvas: a preview that follows the
// pointer, the text placed where the button comes up, one undo snapshot per
// placement.
class CanvasTextTest : public QObject {
    Q_OBJECT
private slots:
    void previewLeavesNoTrail();
    void placedAtTheReleasePoint();
    void undoTakesThePlacedTextAway();
    void eachPlacementTakesItsOwnSnapshot();
    void basicTextWindow();
    void previewMovesBetweenMaps();
};

namespace {

// A footnote made and waiting for its click on the Cave's canvas.
frmLayout* footnoteWaiting(Scenario& sc, const QString& label) {
    // OK on a fresh footnote leaves its label waiting for a click on the Cave's canvas.
    frmLayout* cave = sc.map(QStringLiteral("Cave"));
    sc.ok(sc.footnote(label));
    return cave;
}

void moveOver(frmLayout* window, QPoint at) {
    pointTo(window->Picture1, at);
}

} // namespace

void CanvasTextTest::previewLeavesNoTrail() {
    AppFixture fx;
    Scenario sc(fx, kTwoMaps, {"Cave"});
    frmLayout* cave = footnoteWaiting(sc, QStringLiteral("12"));
    const QImage before = cave->Picture1->image();
    moveOver(cave, {100, 100});
    QVERIFY(darkPixels(cave->Picture1->image(), textArea({100, 100})) > 10);
    moveOver(cave, {300, 200});
    const QImage now = cave->Picture1->image();
    QCOMPARE(darkPixels(now, textArea({100, 100})), 0);
    QVERIFY(darkPixels(now, textArea({300, 200})) > 10);
    // The left 280 columns hold the first preview point but not the second, and they match the
    // earlier image, so the preview left no trace.
    QCOMPARE(now.copy(0, 0, 280, 720), before.copy(0, 0, 280, 720));
    // picture() still equals the image taken before the preview, so the preview is only shown, not
    // committed.
    QCOMPARE(cave->Picture1->picture(), before); // nothing committed yet
}

void CanvasTextTest::placedAtTheReleasePoint() {
    AppFixture fx;
    Scenario sc(fx, kTwoMaps, {"Cave"});
    app().toolKind = QStringLiteral("Geo");
    frmLayout* cave = footnoteWaiting(sc, QStringLiteral("12"));
    QCOMPARE(app().savedToolKind, QStringLiteral("Geo"));
    moveOver(cave, {100, 100});
    QTest::mousePress(cave->Picture1, Qt::LeftButton, {}, {100, 100});
    // Pressed at (100, 100) and released at (400, 300): the text lands at the release point and
    // nothing at the press point.
    QTest::mouseRelease(cave->Picture1, Qt::LeftButton, {}, {400, 300});
    settle();
    const QImage placed = cave->Picture1->picture();
    QCOMPARE(cave->Picture1->image(), placed); // committed
    QCOMPARE(darkPixels(placed, textArea({100, 100})), 0);
    QVERIFY(darkPixels(placed, textArea({400, 300})) > 10);
    QVERIFY(!Forms::isLoaded<frmFoot>());
    QCOMPARE(app().toolKind, QStringLiteral("Geo"));
    // After placement the window is unloaded, the saved "Geo" tool is back and textPreviewReset is
    // set.
    QVERIFY(app().textPreviewReset);
    // Later moves show nothing.
    moveOver(cave, {600, 600});
    QCOMPARE(cave->Picture1->image(), placed);
}

void CanvasTextTest::undoTakesThePlacedTextAway() {
    AppFixture fx;
    Scenario sc(fx, kTwoMaps, {"Cave"});
    frmLayout* cave = footnoteWaiting(sc, QStringLiteral("3"));
    const QImage before = cave->Picture1->image();
    moveOver(cave, {60, 60});
    moveOver(cave, {90, 90});
    // Several moves and then one click; a single Ctrl+Z still restores the image from before the
    // preview.
    clickCanvasAt(cave, {120, 120});
    settle();
    QVERIFY(cave->Picture1->image() != before);
    QTest::keyClick(cave->Picture1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cave->Picture1->image(), before);
}

// A footnote label placed after a basic text takes its own snapshot: Undo
// then removes the label and keeps the basic text.
void CanvasTextTest::eachPlacementTakesItsOwnSnapshot() {
    AppFixture fx;
    Scenario sc(fx, kTwoMaps, {"Cave"});
    frmLayout* cave = sc.map(QStringLiteral("Cave"));
    sc.m->mnuBasic->trigger();
    frmBasic* basic = Forms::find<frmBasic>();
    QTest::keyClicks(basic->Text1, QStringLiteral("Hall of Bones"));
    QTest::mouseClick(basic->Command1, Qt::LeftButton);
    // The basic text is placed first, so the label that follows has an earlier snapshot to undo
    // back to.
    clickCanvasAt(cave, {50, 400});
    settle();
    const QImage withBasic = cave->Picture1->image();
    QVERIFY(darkPixels(withBasic, textArea({50, 400})) > 10);

    sc.ok(sc.footnote(QStringLiteral("4")));
    cave->Show();
    settle();
    clickCanvasAt(cave, {300, 100});
    settle();
    QVERIFY(darkPixels(cave->Picture1->image(), textArea({300, 100})) > 10);
    // One Undo removes only the label and keeps the basic text.
    sc.m->mnuUndo->trigger();
    QCOMPARE(cave->Picture1->image(), withBasic);
}

void CanvasTextTest::basicTextWindow() {
    AppFixture fx;
    Scenario sc(fx, kTwoMaps, {"Cave"});
    frmLayout* cave = sc.map(QStringLiteral("Cave"));
    frmInfo* info = Forms::get<frmInfo>();
    // Shown first so the test can see opening Basic Text hide it.
    info->Text3->show();
    app().toolKind = QStringLiteral("TileSet");
    // Cleared so the test can see mnuBasic set it.
    app().textPreviewReset = false;
    sc.m->mnuBasic->trigger();
    frmBasic* basic = Forms::find<frmBasic>();
    QVERIFY(basic && basic->isShown());
    QCOMPARE(basic->caption(), QStringLiteral("Basic Text"));
    QVERIFY(sc.m->mnuBasic->isChecked());
    QVERIFY(app().textPreviewReset);
    QCOMPARE(app().toolKind, QString());
    QVERIFY(info->Text3->isHidden());
    QTest::keyClicks(basic->Text1, QString(50, QLatin1Char('w')));
    // Fifty characters are typed and the box keeps 47.
    QCOMPARE(basic->Text1->text().size(), 47);
    QTest::mouseClick(basic->Command1, Qt::LeftButton);
    // OK switches to the Basic tool and "Text Mode", unchecks the menu, and hides the window while
    // leaving it loaded.
    QCOMPARE(app().toolKind, QStringLiteral("Basic"));
    QCOMPARE(sc.m->statusMode(), QStringLiteral("Text Mode"));
    QVERIFY(!sc.m->mnuBasic->isChecked());
    QVERIFY(!basic->isShown() && Forms::isLoaded<frmBasic>());

    // By the time the Show menu pops up, the window is gone and the tool back.
    bool doneBeforePopup = false;
    // Runs when the popup appears and records whether, by then, the window was unloaded and the
    // tool restored.
    fx.dialogs.onPopup = [&doneBeforePopup] {
        doneBeforePopup =
            !Forms::isLoaded<frmBasic>() && app().toolKind == QLatin1String("TileSet");
    };
    moveOver(cave, {100, 500});
    QTest::mousePress(cave->Picture1, Qt::RightButton, {}, {100, 500});
    // The mode is already back to "Tile Mode" on the right-button press, before the release opens
    // the popup.
    QCOMPARE(sc.m->statusMode(), QStringLiteral("Tile Mode"));
    QTest::mouseRelease(cave->Picture1, Qt::RightButton, {}, {100, 500});
    settle();
    QVERIFY(!Forms::isLoaded<frmBasic>());
    QCOMPARE(app().toolKind, QStringLiteral("TileSet"));
    QCOMPARE(fx.dialogs.callsOf(ScriptedDialogs::Kind::Popup).size(), 1);
    QVERIFY(doneBeforePopup);
}

// The preview goes from one map to another: the map it leaves keeps nothing
// of it, and Undo on the map where the label is placed takes only it away.
void CanvasTextTest::previewMovesBetweenMaps() {
    AppFixture fx;
    Scenario sc(fx, kTwoMaps, {"Cave", "Hall"});
    frmLayout* hall = sc.map(QStringLiteral("Hall"));
    // Moving Hall's frame to x 760 puts the windows side by side, so (300, 100) on Hall's canvas
    // is not over the Cave's window.
    hall->frame()->move(760, 0); // side by side
    frmLayout* cave = footnoteWaiting(sc, QStringLiteral("5"));
    const QImage hallBefore = hall->Picture1->image();
    const QImage caveBefore = cave->Picture1->image();
    moveOver(hall, {300, 100}); // right of the Cave's window
    QVERIFY(darkPixels(hall->Picture1->image(), textArea({300, 100})) > 10);
    moveOver(cave, {200, 200});
    // Leaving Hall erases its preview completely.
    QCOMPARE(hall->Picture1->image(), hallBefore);
    clickCanvasAt(cave, {200, 200});
    settle();
    QVERIFY(darkPixels(cave->Picture1->image(), textArea({200, 200})) > 10);
    QCOMPARE(hall->Picture1->image(), hallBefore);
    QTest::keyClick(cave->Picture1, Qt::Key_Z, Qt::ControlModifier);
    // Undo on the Cave restores its image from before the footnote, while Hall stays unchanged
    // throughout.
    QCOMPARE(cave->Picture1->image(), caveBefore);
}

VELLUM_TEST(FootnoteTest);
VELLUM_TEST(CanvasTextTest);
#include "tst_footnotes.moc"
