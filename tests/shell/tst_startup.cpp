/*
 * Covers startup: the spelling-engine probe and its System Check window, the splash screen handing
 * over to the main window, timed waits, where startup windows are placed, and the About box.
 * Dictionaries are written into the fixture's folder and SpellEngine is pointed at it, so each
 * probe result depends only on the files of its row. Waits are scaled by setWaitScale: tests that
 * need real time set a scale and restore 0 afterwards, so later waits take no time.
 */
#include "TestFixtures.h"
#include "TestRegistry.h"

#include "annotations/SpellEngine.h"
#include "annotations/WordProbe.h"
#include "annotations/frmCheck.h"
#include "canvas/PictureBox.h"
#include "document/frmNewMap.h"
#include "document/frmOutline.h"
#include "shell/AppState.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "shell/Twips.h"
#include "shell/Waits.h"
#include "shell/frmSplash.h"
#include "tools/frmAbout.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace vellum;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // Each row writes language.aff and language.dic into the fixture folder; an empty language
    // writes nothing, and an empty affix text leaves the .aff file out. Rows that expect failure
    // break the dictionary, its encoding or the affix file.
    void probe_data();
    void probe();
    void systemCheckShowsResultAndGoes();
    void splashShowsMainWindow();
    void splashFailureStillShowsMainWindow();
    void waitLastsItsTimeAndKeepsEventsFlowing();
    void placement_data();
    void placement();
    void aboutBox();
};

void StartupTest::probe_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("aff");
    QTest::addColumn<QByteArray>("dictionary");
    QTest::addColumn<bool>("works");
    const QByteArray utf8("SET UTF-8\n");
    QTest::newRow("en_US dictionary") << "en_US" << utf8 << QByteArray("2\nhello\nworld\n") << true;
    QTest::newRow("any other dictionary") << "xx_YY" << utf8 << QByteArray("1\nbonjour\n") << true;
    QTest::newRow("ISO-8859-1 dictionary")
        << "fr_FR" << QByteArray("SET ISO8859-1\n") << QByteArray("1\ncaf\xe9\n") << true;
    QTest::newRow("empty folder") << "" << QByteArray() << QByteArray() << false;
    QTest::newRow("unreadable dictionary")
        << "en_US" << utf8 << QByteArray("\x01\x02garbage") << false;
    QTest::newRow("count but no words") << "en_US" << utf8 << QByteArray("3\n") << false;
    QTest::newRow("unknown encoding")
        << "en_US" << QByteArray("SET X-NO-SUCH-CODE\n") << QByteArray("1\nhello\n") << false;
    QTest::newRow("affix file missing")
        << "en_US" << QByteArray() << QByteArray("1\nhello\n") << false;
}

// runWordProbe sets wordAvailable and wordObject together and returns the message shown to the
// user; on success a new engine takes its language from the file names and knows the dictionary's
// words.
void StartupTest::probe() {
    QFETCH(QString, language);
    QFETCH(QByteArray, aff);
    QFETCH(QByteArray, dictionary);
    QFETCH(bool, works);
    AppFixture fx;
    if (!language.isEmpty()) {
        if (!aff.isEmpty())
            writeAll(fx.path(language + ".aff"), aff);
        writeAll(fx.path(language + ".dic"), dictionary);
    }
    SpellEngine::setSearchFolders({fx.folder()});

    const QString text = runWordProbe();
    QCOMPARE(app().wordAvailable, works);
    QCOMPARE(bool(app().wordObject), works); // kept for the checks of the run
    QCOMPARE(text, works
                       ? QStringLiteral("You have Microsoft Word Installed. Spell checking works!")
                       : QStringLiteral("You do not have Microsoft Word Installed. Spell checking "
                                        "is unavailable."));
    if (works) {
        auto engine = SpellEngine::create();
        QVERIFY(engine);
        QCOMPARE(engine->language(), language);
        // The word after the count line, e.g. "hello" for "2\nhello\nworld\n"; fromLatin1 keeps
        // the ISO-8859-1 row's byte as one character.
        QVERIFY(engine->isCorrect(QString::fromLatin1(dictionary.split('\n').at(1))));
        QVERIFY(!engine->isCorrect(QStringLiteral("zzqx")));
    }
}

// With no dictionary found, the System Check window is already loaded at startup with the
// unavailable text and goes away on its own once events run.
void StartupTest::systemCheckShowsResultAndGoes() {
    AppFixture fx;
    SpellEngine::setSearchFolders({fx.folder()}); // no dictionary there
    MDIForm1* m = mainForm();
    frmCheck* check = Forms::find<frmCheck>();
    QVERIFY(check);
    QCOMPARE(check->caption(), QStringLiteral("System Check"));
    QCOMPARE(check->Frame1->title(), QStringLiteral("CHECKING SYSTEM FOR MICROSOFT WORD"));
    QCOMPARE(check->Label1->text(), kSpellingUnavailable);
    QVERIFY(check->isShown());
    QVERIFY(m->isVisible()); // the child window brought the main window up
    QVERIFY(!app().wordAvailable);
    settle(); // activation waits (no time in tests) and unloads it
    QVERIFY(!Forms::isLoaded<frmCheck>());
}

// The lambda loads the splash picture; by the time get() returns, the splash has waited, unloaded
// itself and shown the main window.
void StartupTest::splashShowsMainWindow() {
    AppFixture fx;
    QImage seen;
    Forms::get<frmSplash>([&seen] {
        seen = QImage(498, 289, QImage::Format_RGB32);
        seen.fill(Qt::darkRed);
        return seen;
    });
    QVERIFY(!Forms::isLoaded<frmSplash>());
    QVERIFY(Forms::isLoaded<MDIForm1>());
    QVERIFY(Forms::find<MDIForm1>()->isVisible());
    QVERIFY(!seen.isNull());
}

void StartupTest::splashFailureStillShowsMainWindow() {
    AppFixture fx;
    // A null picture still ends with the splash unloaded and the main window visible.
    Forms::get<frmSplash>([] { return QImage(); });
    QVERIFY(!Forms::isLoaded<frmSplash>());
    QVERIFY(Forms::find<MDIForm1>()->isVisible());
}

// The splash and the system check wait on the clock, not on a timer that
// may fire early, and other windows' events run meanwhile.
void StartupTest::waitLastsItsTimeAndKeepsEventsFlowing() {
    // Scale 1 makes the wait last real time; it is put back to 0 so later tests do not wait.
    AppFixture fx;
    setWaitScale(1);
    bool handled = false;
    QTimer::singleShot(10, [&handled] { handled = true; });
    QElapsedTimer clock;
    clock.start();
    waitProcessingEvents(120);
    const qint64 waited = clock.elapsed();
    setWaitScale(0);
    QVERIFY2(waited >= 120, qPrintable(QString::number(waited)));
    // The 10 ms timer fires inside the 120 ms wait, which shows events are processed while
    // waiting.
    QVERIFY(handled);
}

// Centred windows have as much screen left of them as right of them;
// windows at one third have twice as much free height below as above.
void StartupTest::placement_data() {
    // Divisor 2 means centred vertically, 3 means one third of the free height above and two
    // thirds below.
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("divisor");
    QTest::newRow("splash") << "frmSplash" << 2;
    QTest::newRow("new map") << "frmNewMap" << 3;
    QTest::newRow("outline") << "frmOutline" << 2;
}

void StartupTest::placement() {
    QFETCH(QString, window);
    QFETCH(int, divisor);
    AppFixture fx;
    Form* form = nullptr;
    if (window == "frmSplash") {
        // The splash is gone once the main window shows: watch it while it
        // waits, and keep where it was last seen.
        QRect seen;
        // A small scale keeps the splash up briefly; the 1 ms timer records its frame each time it
        // fires while get() waits.
        setWaitScale(0.01);
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&seen] {
            if (Form* splash = Forms::find<frmSplash>())
                seen = splash->frame()->geometry();
        });
        watch.start(1);
        Forms::get<frmSplash>();
        watch.stop();
        setWaitScale(0);
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QVERIFY(seen.isValid());
        // Centred means 2x + width equals the screen width within a pixel: screen 1920 and width
        // 500 give x 710.
        QVERIFY2(qAbs(2 * seen.x() + seen.width() - screen.width()) <= 1,
                 qPrintable(QString::number(seen.x())));
        QVERIFY(qAbs(2 * seen.y() + seen.height() - screen.height()) <= 1);
        return;
    }
    fx.main();
    if (window == "frmNewMap")
        form = Forms::get<frmNewMap>();
    else
        form = Forms::get<frmOutline>();
    form->Show();
    settle();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QRect frame = form->frame()->geometry();
    QVERIFY2(qAbs(2 * frame.x() + frame.width() - screen.width()) <= 1,
             qPrintable(QString::number(frame.x())));
    // For divisor 3 the free height below is twice y: screen 1080 and frame 300 leave 780, so y
    // 260 and below 520; the tolerance of divisor pixels allows for rounding.
    const int below = screen.height() - frame.height() - frame.y();
    QVERIFY2(qAbs(below - (divisor - 1) * frame.y()) <= divisor,
             qPrintable(QString::number(frame.y())));
}

// The About box opens through showModal once per trigger, so exactly one Modal call is recorded;
// Escape and the OK button each close and unload it.
void StartupTest::aboutBox() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    m->mnuAbout->trigger();
    const auto modal = fx.dialogs.callsOf(ScriptedDialogs::Kind::Modal);
    QCOMPARE(modal.size(), 1);
    auto* about = Forms::find<frmAbout>();
    QVERIFY(about && modal.first().window == about);
    QCOMPARE(about->caption(), QStringLiteral("Harrowgate - The Vellum System 2"));
    QCOMPARE(about->size(), QSize(497, 372));
    QCOMPARE(about->Picture1->geometry(), QRect(0, 0, 496, 287));
    QCOMPARE(about->Label1->text(), QStringLiteral("Version 1"));
    QCOMPARE(about->Label5->text(), QStringLiteral("V. 2.6        10.12.06"));
    for (QLabel* credit : {about->Label2, about->Label3, about->Label4, about->Label6}) {
        QVERIFY(!credit->text().isEmpty());
        QCOMPARE(credit->x(), 8);
    }
    QVERIFY(about->Label2->text().contains(QStringLiteral("The Vellum2 developers")));
    QVERIFY(about->cmdOK->isDefault());
    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(!Forms::isLoaded<frmAbout>());

    m->mnuAbout->trigger();
    QTest::mouseClick(Forms::find<frmAbout>()->cmdOK, Qt::LeftButton);
    QVERIFY(!Forms::isLoaded<frmAbout>());
}

VELLUM_TEST(StartupTest);
#include "tst_startup.moc"
