/*
 * Exercises spell checking end to end against small dictionaries written into a per-test fixture
 * folder. It covers word splitting in SpellSession, the answers a scripted dialog gives through
 * dialogs().checkSpelling, how accepted words last, language listing and switching in SpellEngine,
 * the Spell Check buttons of four document windows, and the real frmSpelling window. Every test
 * builds an AppFixture first and then points SpellEngine at that fixture's dictionary folder, so
 * engines created later see only these dictionaries. Scripted answers are queued on fx.dialogs
 * before the check runs, and the prompts and messages it recorded are compared afterwards.
 */
#include "TestFixtures.h"
#include "TestRegistry.h"
#include "UserClose.h"

#include "annotations/PersonalWords.h"
#include "annotations/SpellCheck.h"
#include "annotations/SpellEngine.h"
#include "annotations/SpellSession.h"
#include "annotations/frmSpelling.h"
#include "document/frmMapedit.h"
#include "document/frmNew.h"
#include "document/frmNewEdit.h"
#include "document/frmNewMap.h"
#include "shell/AppState.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace vellum;

namespace {

// Affix-file line listing the letters the engine may try when building suggestions; it follows the
// SET line in the English dictionaries and the French one in spellingWindow, but not the French
// one in languages().
const QByteArray kTry("TRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ'\n");

// The same small English word list in either encoding; accented words
// are given in UTF-8 and written in the dictionary's own.
void writeEnglish(const QString& folder, const QByteArray& encoding,
                  const QString& language = QStringLiteral("en_US")) {
    // Every word is within Latin-1, so the toLatin1 branch below loses nothing; the accented pair
    // lets the same rows test both encodings.
    const QStringList words{"the",  "a",  "and",  "wizard", "wizard's", "tower", "don't",
                            "it's", "is", "line", "next",   "end",      "café",  "naïve"};
    QList<QByteArray> bytes;
    for (const QString& w : words)
        bytes << (encoding == "UTF-8" ? w.toUtf8() : w.toLatin1());
    // The affix text is the SET line naming the encoding followed by kTry, and the word bytes are
    // already in that encoding.
    writeDictionary(folder, language, "SET " + encoding + "\n" + kTry, bytes);
}

QString dictionaries(const AppFixture& fx) {
    return fx.path(QStringLiteral("dictionaries"));
}

// A fixture with the English list installed as the only dictionary.
void installEnglish(AppFixture& fx, const QByteArray& encoding = "UTF-8") {
    writeEnglish(dictionaries(fx), encoding);
    // Later engine lookups are pointed at this one fixture folder only.
    SpellEngine::setSearchFolders({dictionaries(fx)});
}

// "change:tower", "changeAll:tower", "ignore", "ignoreAll", "add", "close".
SpellAction action(const QString& script) {
    const QString verb = script.section(QLatin1Char(':'), 0, 0);
    const QString word = script.section(QLatin1Char(':'), 1);
    if (verb == QLatin1String("change"))
        return SpellAction::change(word);
    if (verb == QLatin1String("changeAll"))
        return SpellAction::changeAll(word);
    if (verb == QLatin1String("ignore"))
        return SpellAction::ignore();
    if (verb == QLatin1String("ignoreAll"))
        return SpellAction::ignoreAll();
    if (verb == QLatin1String("add"))
        return SpellAction::addToDictionary();
    return SpellAction::close();
}

// Runs `step` once the spelling window is up inside its modal wait. A
// window the step leaves open (a failed check inside it) is closed, so the
// test goes on to report the failure.
void whenSpellingShown(std::function<void(frmSpelling*)> step) {
    // A zero-delay timer fires only once the event loop turns again, which happens inside the
    // modal wait the Spell Check click starts, so the window can be found by then.
    QTimer::singleShot(0, [step] {
        // QPointer turns null if the step destroys the window, for instance through its close box,
        // so the Unload below is not called on a deleted object.
        QPointer<frmSpelling> window = Forms::find<frmSpelling>();
        QVERIFY2(window && window->isVisible(), "the spelling window is not shown");
        step(window);
        if (window && window->isLoaded())
            window->Unload();
    });
}

void pickSuggestion(frmSpelling* window, const QString& suggestion) {
    // A failed check in this helper returns only from the helper; the failure is still recorded
    // and the step goes on.
    const auto items = window->lstSuggestions->findItems(suggestion, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(suggestion + " is not suggested"));
    const QRect rect = window->lstSuggestions->visualItemRect(items.first());
    // Clicks the centre of the item's rectangle in the viewport, as a user would, so the list's
    // own click handling copies the suggestion into txtChange.
    QTest::mouseClick(window->lstSuggestions->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(window->txtChange->text(), suggestion);
}

} // namespace

// Each slot ending in _data supplies the rows that QtTest feeds to the slot of the same name.
class SpellingTest : public QObject {
    Q_OBJECT
private slots:
    void misspeltWords_data();
    void misspeltWords();
    void answers_data();
    void answers();
    void acceptedWordsAcrossChecksAndRuns();
    void languages();
    void callers_data();
    void callers();
    void spellingWindow();
};

void SpellingTest::misspeltWords_data() {
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("misspelt");
    for (const QByteArray& encoding : {QByteArray("UTF-8"), QByteArray("ISO8859-1")}) {
        // Prefixes each row name with the encoding and returns the row, so every case below runs
        // once for each encoding and the remaining columns can be streamed on.
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow((encoding + ": " + name).constData()) << encoding;
        };
        row("punctuation") << "The wizzard, the towr! (towr)?"
                           << QStringList{"wizzard", "towr", "towr"};
        row("apostrophes inside words")
            << "don't the wizzard's 'towr' it's" << QStringList{"wizzard's", "towr"};
        row("typographic apostrophe")
            << "don\u2019t the wizard\u2019s towr\u2019s" << QStringList{"towr\u2019s"};
        row("digits") << "3rd towr 42 tower2 1,000 the" << QStringList{"towr"};
        // Only "cafe" is expected, so the decomposed form with a combining diaeresis must count as
        // the listed "naïve".
        row("accented") << "café naïve cafe nai\u0308ve" << QStringList{"cafe"};
        row("line breaks") << "towr\r\nwizzard\nthe\r\n\r\nend" << QStringList{"towr", "wizzard"};
        // Capitalised and all-capital forms of listed words pass, and a misspelt word is reported
        // as written.
        row("capitals") << "The Tower TOWER Towr" << QStringList{"Towr"};
        row("hyphens split") << "wizard-towr" << QStringList{"towr"};
        // The Greek word is expected as misspelt in both encodings, including one whose code page
        // cannot hold it.
        row("outside the dictionary's code page") << "the \u0394\u03b5\u03bb\u03c4\u03b1"
                                                  << QStringList{"\u0394\u03b5\u03bb\u03c4\u03b1"};
        row("nothing to check") << " 12, 34. -- " << QStringList{};
    }
}

void SpellingTest::misspeltWords() {
    QFETCH(QByteArray, encoding);
    QFETCH(QString, text);
    QFETCH(QStringList, misspelt);
    AppFixture fx;
    installEnglish(fx, encoding);
    auto engine = SpellEngine::create();
    QVERIFY(engine);
    SpellSession session(text, *engine);
    QStringList found;
    while (session.hasWord()) {
        found << session.word();
        // The span must index into the original text, so replacing by span would hit exactly the
        // reported word.
        QCOMPARE(text.mid(session.wordSpan().start, session.wordSpan().length), session.word());
        // Ignoring every word must leave the text byte for byte the same, which the last
        // comparison checks.
        session.apply(SpellAction::ignore());
    }
    QCOMPARE(found, misspelt);
    QCOMPARE(session.text(), text);
}

void SpellingTest::answers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("prompted");
    QTest::addColumn<QString>("message");
    // Columns: the input, the scripted answers in order, the text returned, the words prompted and
    // the one closing message, empty when none is shown.
    const QString complete = kCheckCompleteText;
    // Tabs, runs of spaces and blank CRLF lines around the changed words must come back unchanged.
    QTest::newRow("change keeps the rest") << "  The\twizzard's towr  \r\n\r\nthe end. "
                                           << QStringList{"change:wizard's", "change:tower"}
                                           << "  The\twizard's tower  \r\n\r\nthe end. "
                                           << QStringList{"wizzard's", "towr"} << complete;
    QTest::newRow("longer and shorter replacements")
        << "wizzzzard towr wizzard."
        << QStringList{"change:wizard", "change:tower", "change:wizard"} << "wizard tower wizard."
        << QStringList{"wizzzzard", "towr", "wizzard"} << complete;
    QTest::newRow("change all") << "towr and towr,\r\nthe towr wizzard"
                                << QStringList{"changeAll:tower", "ignore"}
                                << "tower and tower,\r\nthe tower wizzard"
                                << QStringList{"towr", "wizzard"} << complete;
    QTest::newRow("ignore once") << "towr and towr" << QStringList{"ignore", "change:tower"}
                                 << "towr and tower" << QStringList{"towr", "towr"} << complete;
    QTest::newRow("ignore all") << "towr wizzard towr" << QStringList{"ignoreAll", "change:wizard"}
                                << "towr wizard towr" << QStringList{"towr", "wizzard"} << complete;
    // Adding "Zorgo" also covers "ZORGO", so only one prompt is expected.
    QTest::newRow("add to dictionary") << "Zorgo and ZORGO" << QStringList{"add"}
                                       << "Zorgo and ZORGO" << QStringList{"Zorgo"} << complete;
    // Closing returns the text with the changes made so far and shows no completion message.
    QTest::newRow("close early keeps the changes so far")
        << "wizzard towr" << QStringList{"change:wizard", "close"} << "wizard towr"
        << QStringList{"wizzard", "towr"} << QString();
    // A replacement typed with double quotes is stored with single quotes.
    QTest::newRow("double quote stores an apostrophe")
        << "the towr" << QStringList{"change:\"tower\""} << "the 'tower'" << QStringList{"towr"}
        << complete;
    QTest::newRow("nothing misspelt")
        << "The tower,\r\nthe end." << QStringList{} << "The tower,\r\nthe end." << QStringList{}
        << kNothingMisspeltText;
    QTest::newRow("empty text") << "" << QStringList{} << "" << QStringList{}
                                << kNothingMisspeltText;
}

void SpellingTest::answers() {
    QFETCH(QString, text);
    QFETCH(QStringList, actions);
    QFETCH(QString, result);
    QFETCH(QStringList, prompted);
    QFETCH(QString, message);
    AppFixture fx;
    installEnglish(fx);
    // Marks a dictionary as available directly, as the start-up probe would.
    app().wordAvailable = true;
    for (const QString& a : actions)
        fx.dialogs.spellingActions.enqueue(action(a));
    QCOMPARE(dialogs().checkSpelling(text), result);
    QCOMPARE(fx.dialogs.promptedWords(), prompted);
    QCOMPARE(fx.dialogs.messageTexts(), message.isEmpty() ? QStringList{} : QStringList{message});
    // Each queued answer must have been used, so a check that prompts fewer times than expected
    // fails here.
    QVERIFY(fx.dialogs.spellingActions.isEmpty());
}

// Ignore All lasts until the program ends; Add to Dictionary lasts beyond,
// in the personal word list, whatever dictionary is in use.
void SpellingTest::acceptedWordsAcrossChecksAndRuns() {
    AppFixture fx;
    installEnglish(fx, "ISO8859-1");
    app().wordAvailable = true;
    // Answers in prompt order: towr is ignored for good, then Zorgo and Zoë are added.
    fx.dialogs.spellingActions << SpellAction::ignoreAll() << SpellAction::addToDictionary()
                               << SpellAction::addToDictionary();
    QCOMPARE(dialogs().checkSpelling("towr Zorgo Zoë"), QStringLiteral("towr Zorgo Zoë"));
    // Added words are written to the personal file one per line, in the order added.
    QCOMPARE(readAll(PersonalWords::filePath()), QByteArray("Zorgo\nZo\xc3\xab\n"));

    // Clearing the recorded prompts makes the next comparison see only the second check.
    fx.dialogs.spellingPrompts.clear();
    QCOMPARE(dialogs().checkSpelling("the towr and Zorgo"), QStringLiteral("the towr and Zorgo"));
    QCOMPARE(fx.dialogs.promptedWords(), QStringList{});

    // A new run: a fresh engine reads the personal list; the ignored word is
    // misspelt again.
    app().wordObject.reset();
    fx.dialogs.spellingActions << SpellAction::ignore();
    dialogs().checkSpelling("towr Zorgo Zoë ZORGO");
    // Only towr is prompted; Zorgo, Zoë and the all-capital ZORGO come from the personal list.
    QCOMPARE(fx.dialogs.promptedWords(), QStringList{"towr"});
    auto engine = SpellEngine::create();
    QVERIFY(engine->isCorrect("Zoë"));
    QVERIFY(!engine->isCorrect("towr"));
    QVERIFY(engine->suggestions("Zorgoo").contains("Zorgo"));
}

void SpellingTest::languages() {
    AppFixture fx;
    // The same English words under three language codes, so the ordering below is tested with
    // names alone.
    for (const char* language : {"xx_YY", "de_DE", "en_US"})
        writeEnglish(dictionaries(fx), "UTF-8", QString::fromLatin1(language));
    writeDictionary(dictionaries(fx), "fr_FR", "SET ISO8859-1\n", {"ch\xe2teau", "le"});
    // A hyphenation file without an affix file must not appear as a language.
    writeAll(QDir(dictionaries(fx)).filePath("hyph_en_US.dic"), "1\nhy-phen\n"); // no .aff
    SpellEngine::setSearchFolders({dictionaries(fx)});

    // The current default locale, restored before any comparison so a failure cannot leave it
    // changed.
    const QLocale saved;
    QLocale::setDefault(QLocale(QStringLiteral("fr_CA")));
    const QStringList french = SpellEngine::installedLanguages();
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    const QStringList german = SpellEngine::installedLanguages();
    auto engine = SpellEngine::create();
    QLocale::setDefault(saved);
    // The expected order puts the default locale's language first, then en_US, then the rest
    // alphabetically.
    QCOMPARE(french, (QStringList{"fr_FR", "en_US", "de_DE", "xx_YY"}));
    QCOMPARE(german, (QStringList{"de_DE", "en_US", "fr_FR", "xx_YY"}));
    // An engine created under de_DE picks de_DE, and since that dictionary holds the English
    // words, "château" is misspelt until French is chosen.
    QCOMPARE(engine->language(), QStringLiteral("de_DE"));

    QVERIFY(!engine->isCorrect("château"));
    QVERIFY(engine->setLanguage("fr_FR"));
    QVERIFY(engine->isCorrect("château"));
    QVERIFY(engine->isCorrect("Château"));
    QVERIFY(engine->suggestions("chateau").contains("château"));
    // Choosing a name that is not a usable dictionary fails and keeps the current language.
    QVERIFY(!engine->setLanguage("hyph_en_US"));
    QCOMPARE(engine->language(), QStringLiteral("fr_FR"));
}

void SpellingTest::callers_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("frmNew") << "frmNew";
    QTest::newRow("frmNewEdit") << "frmNewEdit";
    QTest::newRow("frmNewMap") << "frmNewMap";
    QTest::newRow("frmMapedit") << "frmMapedit";
}

// Each "Spell Check" button puts the checked text into its box, or says
// "Sorry" when the start-up probe found no dictionary.
void SpellingTest::callers() {
    QFETCH(QString, window);
    // Each pass uses a fresh fixture, so the start-up probe runs once with the dictionary and once
    // with an empty folder.
    for (const bool installed : {true, false}) {
        AppFixture fx;
        if (installed)
            installEnglish(fx);
        else
            SpellEngine::setSearchFolders({fx.path("no dictionaries here")});
        MDIForm1* m = fx.main();
        QCOMPARE(app().wordAvailable, installed);
        QWidget* form = nullptr;
        if (window == QLatin1String("frmNew")) {
            m->mnuNew->trigger();
            form = Forms::find<frmNew>();
        } else if (window == QLatin1String("frmNewEdit")) {
            form = Forms::get<frmNewEdit>();
        } else if (window == QLatin1String("frmNewMap")) {
            form = Forms::get<frmNewMap>();
        } else {
            form = Forms::get<frmMapedit>();
        }
        QVERIFY(form);
        // frmNew and frmNewEdit keep their text in txtStarting, frmNewMap and frmMapedit in Text1.
        auto* box = form->findChild<QPlainTextEdit*>(window.startsWith(QLatin1String("frmNew")) &&
                                                             window != QLatin1String("frmNewMap")
                                                         ? "txtStarting"
                                                         : "Text1");
        auto* button = form->findChild<QPushButton*>("Command1");
        QVERIFY(box && button);
        QCOMPARE(button->text(), QStringLiteral("Spell Check"));
        box->clear();
        QTest::keyClicks(box, QStringLiteral("The wizzard's towr"));
        // Return in the plain text box becomes "\n", which the expected text keeps.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, QStringLiteral("the end"));
        fx.dialogs.spellingActions << SpellAction::change("wizard's")
                                   << SpellAction::change("tower");
        QTest::mouseClick(button, Qt::LeftButton);
        if (installed) {
            QCOMPARE(box->toPlainText(), QStringLiteral("The wizard's tower\nthe end"));
            QCOMPARE(fx.dialogs.messageTexts(), QStringList{kCheckCompleteText});
        } else {
            QCOMPARE(box->toPlainText(), QStringLiteral("The wizzard's towr\nthe end"));
            // Without a dictionary the spelling dialog is never called, so the two queued answers
            // are unused and the text stays as typed.
            QCOMPARE(fx.dialogs.callsOf(ScriptedDialogs::Kind::Spelling).size(), 0);
            const auto messages = fx.dialogs.callsOf(ScriptedDialogs::Kind::Message);
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages.first().message.text, kNeedWordText);
            QCOMPARE(messages.first().message.title, QStringLiteral("Sorry"));
        }
    }
}

// The real window: the word in its sentence, suggestions picked with the
// mouse, the close box and another language.
void SpellingTest::spellingWindow() {
    AppFixture fx;
    const QLocale saved;
    // Under en_GB the English dictionary is chosen first, which the language list below relies on.
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    installEnglish(fx);
    writeDictionary(dictionaries(fx), "fr_FR", "SET ISO8859-1\n" + kTry, {"ch\xe2teau", "la"});
    fx.main();
    // Replaces the scripted answers with the real frmSpelling window.
    fx.dialogs.speller = runSpellingDialog;
    auto* form = Forms::get<frmNewMap>();
    form->Text1->clear();
    QTest::keyClicks(form->Text1, QStringLiteral("The wizzard's towr"));

    QStringList shown;
    whenSpellingShown([&](frmSpelling* w) {
        shown << w->txtContext->toPlainText();
        // The change box starts with the first suggestion.
        QCOMPARE(w->txtChange->text(), w->lstSuggestions->item(0)->text());
        pickSuggestion(w, "wizard's");
        QTest::mouseClick(w->cmdChange, Qt::LeftButton);
        // After a change the context is redrawn with the replacement in place.
        shown << w->txtContext->toPlainText();
        pickSuggestion(w, "tower");
        // Return in the change box acts as the Change button for the second word, which ends the
        // check.
        QTest::keyClick(w->txtChange, Qt::Key_Return);
    });
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(form->Text1->toPlainText(), QStringLiteral("The wizard's tower"));
    QCOMPARE(shown, (QStringList{"The wizzard's towr", "The wizard's towr"}));
    QCOMPARE(fx.dialogs.messageTexts(), QStringList{kCheckCompleteText});
    // The window unloads itself once the check completes.
    QVERIFY(!Forms::isLoaded<frmSpelling>());

    // The close box ends the check early, keeping the change made.
    fx.dialogs.clear();
    form->Text1->setPlainText(QStringLiteral("The end.\nThe towr is wizzard."));
    whenSpellingShown([](frmSpelling* w) {
        // The context shows only the line holding the word, not the whole text.
        QCOMPARE(w->txtContext->toPlainText(), QStringLiteral("The towr is wizzard."));
        pickSuggestion(w, "tower");
        QTest::mouseClick(w->cmdChange, Qt::LeftButton);
        QVERIFY(user_close::clickCloseButton(w));
    });
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(form->Text1->toPlainText(), QStringLiteral("The end.\nThe tower is wizzard."));
    QCOMPARE(fx.dialogs.messageTexts(), QStringList{});

    // Another language from the list looks at the word again.
    form->Text1->setPlainText(QStringLiteral("château"));
    whenSpellingShown([](frmSpelling* w) {
        // Two languages are listed, English and French, and English is current.
        QCOMPARE(w->cboLanguage->count(), 2);
        QCOMPARE(w->cboLanguage->currentData().toString(), QStringLiteral("en_US"));
        w->cboLanguage->setFocus();
        // Moving to French re-checks "château", which French accepts, so the check ends with the
        // text unchanged.
        QTest::keyClick(w->cboLanguage, Qt::Key_Down);
    });
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(form->Text1->toPlainText(), QStringLiteral("château"));
    // The switch stays on the shared engine after the window closes.
    QCOMPARE(app().wordObject->language(), QStringLiteral("fr_FR"));
    QVERIFY(!Forms::isLoaded<frmSpelling>());
    QLocale::setDefault(saved);
}

VELLUM_TEST(SpellingTest);
#include "tst_spelling.moc"
