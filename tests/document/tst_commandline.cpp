/*
 * Checks that a scenario path opened after the splash gives the same visible and stored state as
 * File > Open answered through the scripted file dialog. It also checks that unusable paths show
 * exactly one message and leave nothing open. Each case builds an AppFixture, writes bytes from
 * scenario_bytes, opens the file and calls settle() so queued work finishes. It then takes a
 * snapshot with stateAfterOpen(). The snapshot from the menu is taken in its own scope, so that
 * fixture is gone before the path is opened a second time.
 */
#include "OutlineKeys.h"
#include "ScenarioBytes.h"
#include "TestFixtures.h"
#include "TestRegistry.h"

#include "document/ScenarioCommands.h"
#include "document/WorkingFiles.h"
#include "document/frmOutline.h"
#include "shell/AppState.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "shell/frmSplash.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace vellum;
namespace sb = scenario_bytes;

namespace {

// What a user sees and the program keeps after an open.
struct OpenedState {
    // Outline rows from nodeKeys, so the order of the tree and the parent of each footnote take
    // part in the comparison.
    QStringList nodes;
    QString outlineCaption;
    bool outlineShown = false;
    QList<bool> menus; // Show, Save, Export > Microsoft Word, Undo
    bool scenarioOpen = false;
    QString scenarioPath;
    QString pathCopy;
    QString toolKind;
    int footnoteCount = 0;
    int mapNodeCount = 0;
    int footnoteNodeCount = 0;
    // Raw bytes of the closed-map working file, so the comparison is byte-exact.
    QByteArray closedMapList;

    // Defaulted equality compares every field, so any difference in menus, counts, paths or
    // working files fails opensAsFileOpen even where the separate QCOMPAREs pass.
    bool operator==(const OpenedState&) const = default;
};

// Each test calls this only after settle(), so the work queued by the open has already finished
// when it reads the state.
OpenedState stateAfterOpen() {
    MDIForm1* m = mainForm();
    frmOutline* outline = Forms::get<frmOutline>();
    const AppState& s = app();
    return {nodeKeys(outline),
            outline->caption(),
            outline->isShown(),
            {m->showMenuEnabled(), m->mnuSave->isEnabled(), m->mnurtf->isEnabled(),
             m->mnuUndo->isEnabled()},
            s.scenarioOpen,
            s.scenarioPath,
            m->Text2->text(),
            s.toolKind,
            s.footnoteCount,
            s.mapNodeCount,
            s.footnoteNodeCount,
            readAll(WorkingFiles::closedMapList())};
}

} // namespace

// A scenario named on the command line opens after the splash through the
// same routine as File > Open, without the file dialog.
class CommandLineOpenTest : public QObject {
    Q_OBJECT
private slots:
    void opensAsFileOpen_data();
    void opensAsFileOpen();
    void unreadableFileIsReported_data();
    void unreadableFileIsReported();
};

void CommandLineOpenTest::opensAsFileOpen_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("mapNodes");
    // The footnotes are interleaved across the two maps. Map rows have keys such as Map1, while
    // footnote rows begin with two spaces, so the ^Map filter in opensAsFileOpen counts maps only:
    // 2 here.
    QTest::newRow("two maps and their footnotes")
        << sb::header(2, 3, "Deep Keep") + sb::map("Cellar") + sb::map("Tower") +
               sb::footnote("Tower", "1") + sb::footnote("Cellar", "2") + sb::footnote("Tower", "3")
        << 2;
    QTest::newRow("no maps") << sb::header(0, 0) << 0;
    // Open keeps what it read from a file shorter than its counts.
    QTest::newRow("shorter than its counts") << sb::header(3, 1, "Short") + sb::map("Only") << 1;
}

void CommandLineOpenTest::opensAsFileOpen() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, mapNodes);
    QTemporaryDir scenarios;
    const QString path = QDir(scenarios.path()).filePath(QStringLiteral("adventure.vmd"));
    writeAll(path, bytes);

    OpenedState byMenu;
    {
        AppFixture fx;
        MDIForm1* m = fx.main();
        fx.dialogs.fileAnswers.enqueue(path);
        m->mnuOpen->trigger();
        settle();
        byMenu = stateAfterOpen();
    }
    // Only map rows match, because footnote rows start with two spaces; for "shorter than its
    // counts" that is 1, the single map actually present.
    QCOMPARE(byMenu.nodes.filter(QRegularExpression("^Map")).size(), mapNodes);

    AppFixture fx;
    // The splash is created and settled first, so the main window exists and is visible before the
    // path is opened, as at start-up.
    Forms::get<frmSplash>();
    settle();
    QVERIFY(Forms::find<MDIForm1>() && Forms::find<MDIForm1>()->isVisible());
    fileOpenPath(path);
    settle();
    const OpenedState byName = stateAfterOpen();
    // The separate comparisons come first so a failure shows which part differs; the full equality
    // then covers the remaining fields.
    QCOMPARE(byName.nodes, byMenu.nodes);
    QCOMPARE(byName.outlineCaption, byMenu.outlineCaption);
    QCOMPARE(byName.menus, byMenu.menus);
    QVERIFY(byName == byMenu);
    QVERIFY(byName.outlineShown);
    // Neither a file dialog nor a message.
    QVERIFY(fx.dialogs.calls.isEmpty());
}

void CommandLineOpenTest::unreadableFileIsReported_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // written unless the name is a folder
    QTest::addColumn<QString>("message");  // %1: the path
    QTest::newRow("missing") << "gone.vmd" << QByteArray()
                             << "Cannot open the file %1: there is no such file";
    QTest::newRow("folder") << "maps.vmd/" << QByteArray()
                            << "Cannot open the file %1: it is a folder, not a scenario";
    // The expected text is matched as a prefix only, so whatever follows the colon is not checked.
    QTest::newRow("empty") << "empty.vmd" << QByteArray("") << "The file %1 is damaged at line 1: ";
    // It would be overwritten as the scenario is used.
    QTest::newRow("a working file")
        << "trash.vmc" << sb::header(0, 0) << "The file %1 is one of the editor's working files";
    QTest::newRow("a picture") << "picture.vmd" << QByteArray("BM\x36\x00\x00\x00\x00\x00", 8)
                               << "The file %1 is damaged at line 1: ";
}

void CommandLineOpenTest::unreadableFileIsReported() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    AppFixture fx;
    QString path = fx.path(name);
    // A trailing slash in the row's name marks the folder case. The slash is chopped before
    // mkpath, so the path given to fileOpenPath names the folder itself.
    if (name.endsWith('/')) {
        path.chop(1);
        QVERIFY(QDir().mkpath(path));
    } else if (!bytes.isNull()) {
        writeAll(path, bytes);
    }
    fx.main();
    fileOpenPath(path);
    settle();

    const QStringList shown = fx.dialogs.messageTexts();
    QCOMPARE(shown.size(), 1);
    // The path fills %1 with native separators, because that is how the message shows it.
    QVERIFY2(shown.first().startsWith(message.arg(QDir::toNativeSeparators(path))),
             qPrintable(shown.first()));
    QCOMPARE(fx.dialogs.calls.first().message.title, QString()); // the program's title
    // The path is given directly, so no open dialog may appear even though the open fails.
    QVERIFY(fx.dialogs.callsOf(ScriptedDialogs::Kind::OpenFile).isEmpty());
    QVERIFY(!app().scenarioOpen);
    QVERIFY(!mainForm()->showMenuEnabled());
    // The outline may never have been loaded; if it was, it must be hidden.
    QVERIFY(!Forms::isLoaded<frmOutline>() || !Forms::find<frmOutline>()->isShown());
}

VELLUM_TEST(CommandLineOpenTest);
#include "tst_commandline.moc"
