/*
 * Tests the two export commands through the main window's menus, with every dialog scripted. These
 * are the document export (mnurtf) and the bitmap export of the active map (mnubmp). Each test
 * writes a scenario with the export_scenario helpers, opens it through a queued file answer,
 * triggers the command, and then inspects the recorded dialog calls, the message texts and the
 * bytes written. The failure rows cover a missing folder, a replace cut off in a folder owned by
 * another user, and a scenario file that is gone or truncated. Each row expects exactly one
 * message naming the file, with any older file left untouched.
 */
#include "ExportScenario.h"
#include "../document/FileTraps.h"
#include "TestFixtures.h"
#include "TestImages.h"
#include "TestRegistry.h"

#include "canvas/PictureBox.h"
#include "canvas/frmIcons.h"
#include "canvas/frmLayout.h"
#include "document/MapImage.h"
#include "document/frmOutline.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"

#include <QDir>
#include <QTest>
#include <optional>
#include <QTreeWidget>
#include <QtEndian>

using namespace vellum;
namespace es = export_scenario;
using Kind = ScriptedDialogs::Kind;

namespace {

// The queued path answers the open dialog that the menu raises, and settle() lets the outline fill
// before the caller uses it.
void openScenario(AppFixture& fx, MDIForm1* m, const QString& path) {
    fx.dialogs.fileAnswers.enqueue(path);
    m->mnuOpen->trigger();
    settle();
}

// Clicks a map's node in the outline, which opens the map's layout window.
frmLayout* openMap(const QString& title) {
    QTreeWidget* tree = Forms::find<frmOutline>()->TreeView1;
    const auto items = tree->findItems(title, Qt::MatchExactly);
    if (items.isEmpty())
        return nullptr;
    // The click goes to the viewport at the item's centre, so the outline's own click handling
    // opens the map. Without a matching node, nullptr is returned.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualItemRect(items.first()).center());
    settle();
    return layoutTitled(title);
}

// Messages show paths with the platform's separators, so the expected texts are built the same
// way.
QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

class DocumentExportTest : public QObject {
    Q_OBJECT
private slots:
    void exportThroughTheMenu();
    void cancelWritesNothing();
    void failuresAreShown_data();
    void failuresAreShown();
};

// File > Export > "Microsoft Word" on an opened scenario: the save dialog as
// the command sets it up, the document, "File saved."; a second export over
// the same name replaces the file without asking.
void DocumentExportTest::exportThroughTheMenu() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    es::writeSmall(fx.path("keep.vmd"));
    openScenario(fx, m, fx.path("keep.vmd"));
    QVERIFY(m->mnurtf->isEnabled());
    // The answered path equals the file name the dialog proposes, shown at the check below, so
    // both runs write one file.
    const QString document = fx.path("THE KEEP .doc");
    const QByteArray golden = readAll(QFINDTESTDATA("golden/two-maps.rtf"));
    QVERIFY(!golden.isEmpty());

    // The second run writes over the first document. Exactly two dialog calls are expected, the
    // save dialog and the message, with no overwrite question, because confirmOverwrite is off.
    for (int run = 0; run < 2; ++run) {
        fx.dialogs.clear();
        fx.dialogs.fileAnswers.enqueue(document);
        m->mnurtf->trigger();
        QCOMPARE(fx.dialogs.calls.size(), 2);
        const FileRequest asked = fx.dialogs.calls[0].file;
        QCOMPARE(fx.dialogs.calls[0].kind, Kind::SaveFile);
        QCOMPARE(asked.filter, QStringLiteral("Word Documents(*.doc)|*.doc"));
        QCOMPARE(asked.fileName, QStringLiteral("THE KEEP .doc"));
        QCOMPARE(asked.filterIndex, 2);
        QVERIFY(!asked.confirmOverwrite);
        const MessageRequest told = fx.dialogs.calls[1].message;
        QCOMPARE(told.text, QStringLiteral("File saved."));
        QCOMPARE(told.title, QStringLiteral("Saved"));
        QCOMPARE(told.buttons, MsgButtons::OK);
        // The golden file fixes the exact RTF bytes for the two-map, three-footnote scenario.
        QCOMPARE(readAll(document), golden);
    }
}

void DocumentExportTest::cancelWritesNothing() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    es::writeSmall(fx.path("keep.vmd"));
    openScenario(fx, m, fx.path("keep.vmd"));
    // No file answer is queued, so the save dialog is cancelled, and the folder's file list must
    // not change.
    const QStringList before = QDir(fx.folder()).entryList(QDir::Files);
    fx.dialogs.clear();
    m->mnurtf->trigger();
    QCOMPARE(fx.dialogs.calls.size(), 1);
    QCOMPARE(fx.dialogs.calls[0].kind, Kind::SaveFile);
    QCOMPARE(QDir(fx.folder()).entryList(QDir::Files), before);
}

void DocumentExportTest::failuresAreShown_data() {
    // Each row gives a failure kind and the expected start of the message. The test fills in the
    // placeholders and then requires some reason after the colon.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("message"); // %1: the document, %2: the scenario file
    QTest::newRow("folder missing")
        << "folder" << QStringLiteral("There is all ready a file called %1: ");
    QTest::newRow("write interrupted, old file kept")
        << "interrupted" << QStringLiteral("There is all ready a file called %1: ");
    QTest::newRow("scenario file gone") << "gone" << QStringLiteral("Cannot open the file %2: ");
    QTest::newRow("scenario file short")
        << "short" << QStringLiteral("The file %2 is damaged at line ");
}

// The message names the file and the reason; the document is left as it was.
void DocumentExportTest::failuresAreShown() {
    QFETCH(QString, failure);
    QFETCH(QString, message);
    AppFixture fx;
    MDIForm1* m = fx.main();
    const QString scenario = fx.path("keep.vmd");
    es::writeSmall(scenario);
    openScenario(fx, m, scenario);
    QString document = fx.path("keep.doc");
    const QByteArray old = "an older document";
    // An older document sits at the target so that the test can tell it was left as it was.
    writeAll(document, old);
    // The old document in a folder where a new file can be written but not
    // renamed over it: the write is cut off at its last step.
    const bool interrupted = failure == QLatin1String("interrupted");
    if (interrupted) {
        document = fx.path("shared/keep.doc");
        QDir().mkpath(fx.path("shared"));
        writeAll(document, old);
        // Giving the folder to another user needs root. Without that, the interrupted row is
        // skipped.
        if (!traps::makeForeignFolder(fx.path("shared"), {document}))
            QSKIP("Only root can give the folder to another user.");
    }
    if (failure == QLatin1String("folder")) {
        document = fx.path("gone/keep.doc");
    } else if (failure == QLatin1String("gone")) {
        QFile::remove(scenario);
    } else if (failure == QLatin1String("short")) {
        QByteArray bytes = readAll(scenario);
        // Chopping at the last "Hall","2" record removes the third footnote, so the file holds
        // fewer footnotes than its header's count of 3.
        bytes.chop(bytes.size() - bytes.lastIndexOf("\"Hall\",\"2\""));
        writeAll(scenario, bytes);
    }

    fx.dialogs.clear();
    fx.dialogs.fileAnswers.enqueue(document);
    {
        // The bind lives only in this block, around the trigger, so it is released before the
        // checks read the files.
        std::optional<traps::PermissionsBind> bind;
        if (interrupted)
            bind.emplace();
        m->mnurtf->trigger();
    }
    const QStringList told = fx.dialogs.messageTexts();
    QCOMPARE(told.size(), 1);
    const QString expected = QString(message)
                                 .replace(QLatin1String("%1"), native(document))
                                 .replace(QLatin1String("%2"), native(scenario));
    // The message must name the file and must not stop at ": ", meaning a reason follows.
    QVERIFY2(told[0].startsWith(expected) && !told[0].endsWith(QLatin1String(": ")),
             qPrintable(told[0]));
    if (failure == QLatin1String("folder"))
        QVERIFY(!QFile::exists(document));
    else
        QCOMPARE(readAll(document), old);
}

class BitmapExportTest : public QObject {
    Q_OBJECT
private slots:
    void wholeCanvasSaved();
    void cancelAndFailures_data();
    void cancelAndFailures();
};

namespace {

// A scenario with the map "Hall" whose picture is `picture`, opened and
// with the map's layout window active.
frmLayout* openHall(AppFixture& fx, MDIForm1* m, const QImage& picture) {
    // Writes a scenario with only the Hall map and stores its picture before opening, so the
    // layout window loads that picture.
    const QString scenario = fx.path("keep.vmd");
    es::write(scenario, es::header(1, 0), {es::twoMaps().first()}, {});
    if (!MapImage::save(scenario, QStringLiteral("Hall"), picture).ok())
        return nullptr;
    openScenario(fx, m, scenario);
    return openMap(QStringLiteral("Hall"));
}

} // namespace

// A map larger than its window is saved whole, text on it included, as an
// uncompressed 24-bit bitmap (rows padded to four bytes), and reads back
// pixel for pixel. The export picture keeps the copy when the canvas changes
// afterwards.
void BitmapExportTest::wholeCanvasSaved() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    // A 1001 x 850 picture is wider than the window, so a correct file proves that the whole
    // canvas is exported, not just the visible part.
    const QImage picture = patternedImage({1001, 850});
    frmLayout* hall = openHall(fx, m, picture);
    QVERIFY(hall);
    QCOMPARE(hall->Picture1->image(), picture);
    QVERIFY(hall->frame()->width() < picture.width());
    // A label printed far outside the window's view.
    Canvas& canvas = hall->Picture1->canvas();
    // The label at 940,800 lies outside the window's view, which checks that off-screen drawing
    // reaches the file.
    canvas.setCurrentPos(940, 800);
    canvas.print(QStringLiteral("12"));
    const QImage shown = hall->Picture1->image();
    QVERIFY(countDiffering(shown, picture) > 0);
    QVERIFY(m->mnubmp->isEnabled());

    fx.dialogs.clear();
    const QString file = fx.path("hall.bmp");
    fx.dialogs.fileAnswers.enqueue(file);
    m->mnubmp->trigger();
    QCOMPARE(fx.dialogs.calls.size(), 1);
    const FileRequest asked = fx.dialogs.calls[0].file;
    QCOMPARE(asked.filter, QStringLiteral("Bit Map Files(*.bmp)|*.bmp"));
    QCOMPARE(asked.fileName, QStringLiteral("Hall.bmp"));
    QCOMPARE(asked.filterIndex, 2);
    QVERIFY(!asked.confirmOverwrite);

    const QByteArray bytes = readAll(file);
    const auto* header = reinterpret_cast<const uchar*>(bytes.constData());
    QVERIFY(bytes.startsWith("BM"));
    QCOMPARE(qFromLittleEndian<quint32>(header + 2), quint32(bytes.size()));
    // A row of 1001 pixels at 3 bytes each is 3003 bytes, padded to 3004. With the 54-byte header,
    // that gives 54 + 3004 × 850 bytes.
    QCOMPARE(bytes.size(), 54 + 3004 * 850);
    QCOMPARE(qFromLittleEndian<qint32>(header + 18), 1001);
    QCOMPARE(qFromLittleEndian<qint32>(header + 22), 850);
    // These are the BMP header's bit-count field, 24, and its compression field, 0, meaning
    // uncompressed.
    QCOMPARE(qFromLittleEndian<quint16>(header + 28), quint16(24));
    QCOMPARE(qFromLittleEndian<quint32>(header + 30), quint32(0));
    QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32), shown);

    // Drawing on the canvas after the export must leave picExport's picture as it was, which shows
    // that it keeps a copy.
    canvas.line({0, 0}, {500, 500}, Qt::black);
    QCOMPARE(Forms::find<frmIcons>()->picExport->picture(), shown);
}

void BitmapExportTest::cancelAndFailures_data() {
    QTest::addColumn<QString>("failure");
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("folder missing") << "folder";
    QTest::newRow("write interrupted, old file kept") << "interrupted";
}

void BitmapExportTest::cancelAndFailures() {
    QFETCH(QString, failure);
    AppFixture fx;
    MDIForm1* m = fx.main();
    // A small 40 x 30 picture is enough for the cancel and failure rows.
    QVERIFY(openHall(fx, m, patternedImage({40, 30})));
    QString file = fx.path("hall.bmp");
    const QByteArray old = "an older picture";
    writeAll(file, old);
    fx.dialogs.clear();
    // For the cancel row, no file answer is queued, so the save dialog returns nothing.
    if (failure == QLatin1String("folder")) {
        file = fx.path("gone/hall.bmp");
        fx.dialogs.fileAnswers.enqueue(file);
    } else if (failure == QLatin1String("interrupted")) {
        file = fx.path("shared/hall.bmp");
        QDir().mkpath(fx.path("shared"));
        writeAll(file, old);
        if (!traps::makeForeignFolder(fx.path("shared"), {file}))
            QSKIP("Only root can give the folder to another user.");
        fx.dialogs.fileAnswers.enqueue(file);
    }
    {
        std::optional<traps::PermissionsBind> bind;
        if (failure == QLatin1String("interrupted"))
            bind.emplace();
        m->mnubmp->trigger();
    }
    const QStringList told = fx.dialogs.messageTexts();
    if (failure == QLatin1String("cancel")) {
        QVERIFY(told.isEmpty());
    } else {
        QCOMPARE(told.size(), 1);
        // Every bitmap failure gives the same "Cannot write the file" message, followed by a
        // non-empty reason.
        const QString expected = QStringLiteral("Cannot write the file %1: ").arg(native(file));
        QVERIFY2(told[0].startsWith(expected) && told[0].size() > expected.size(),
                 qPrintable(told[0]));
    }
    // In the missing-folder case nothing may be created. Otherwise the older picture must still be
    // byte for byte the same.
    if (failure == QLatin1String("folder"))
        QVERIFY(!QFile::exists(file));
    else
        QCOMPARE(readAll(file), old);
}

VELLUM_TEST(DocumentExportTest);
VELLUM_TEST(BitmapExportTest);
#include "tst_exportcommands.moc"
