/*
 * Tests ScenarioFile's reads and rewrites, and ClosedMapList, by comparing exact bytes built with
 * the scenario_bytes helpers against what the store leaves on disk. Each test makes a StoreFixture
 * and seeds a scenario with writeAll. It then calls one operation and checks three things: the
 * scenario file, the temporary working copy, and the app() fields the call updates.
 * AtomicReplaceTest makes the final rename fail and checks that the old scenario survives with no
 * leftover file beside it. CountLimitTest checks the 32767 ceiling on maps and footnotes. Each
 * class registers itself with VELLUM_TEST.
 */
#include "FileTraps.h"
#include "ScenarioBytes.h"
#include "StoreFixture.h"
#include "TestFixtures.h"
#include "TestRegistry.h"

#include "document/ClosedMapList.h"
#include "document/ScenarioFile.h"

#include <QDir>
#include <QTest>

#include <cerrno>

using namespace vellum;
namespace sb = scenario_bytes;
using sb::kDescription;
using sb::newFootnote;
using sb::newMap;
using sb::twoMapsThreeFootnotes;

namespace {

} // namespace

class ScenarioFileTest : public QObject {
    Q_OBJECT
private slots:
    // writeNewHeader puts a header in the temporary copy, and createFromTemporaryCopy copies it
    // over the chosen name. The description carries a comma and a CRLF, so the lastHeader check
    // shows that such a field comes back whole.
    void createWritesTheHeaderAlone() {
        StoreFixture fx;
        // Seeded at 9 so the check below shows that creating a scenario resets the footnote count
        // to 0.
        app().footnoteCount = 9;
        ScenarioHeader header{QStringLiteral("Keep"),
                              QStringLiteral("Ann"),
                              QStringLiteral("1/2/2024"),
                              QStringLiteral("Start, then\r\nmore"),
                              5,
                              6};
        QVERIFY(ScenarioFile::writeNewHeader(header).ok());
        // The header struct asks for 5 maps and 6 footnotes, yet the bytes equal header(0, 0). The
        // counts written depend on the records, not on the values passed in.
        QCOMPARE(readAll(WorkingFiles::temporaryCopy()), sb::header(0, 0));

        const QString path = fx.path(QStringLiteral("keep.vmd"));
        // The existing file under this name is replaced outright, not appended to.
        writeAll(path, "an older scenario of that name");
        QVERIFY(ScenarioFile::createFromTemporaryCopy(path).ok());
        QCOMPARE(readAll(path), sb::header(0, 0));
        QCOMPARE(app().footnoteCount, qint16(0));
        QCOMPARE(app().lastHeader.startingDescription, QStringLiteral("Start, then\r\nmore"));
    }

    // A header that announces no maps makes whatever follows it stray. The first map is written
    // straight after the header and the stray record is dropped.
    void firstMapReplacesWhatFollowedTheHeader() {
        StoreFixture fx;
        const QString path = fx.path(QStringLiteral("keep.vmd"));
        writeAll(path, sb::header(0, 0) + sb::map("stray"));
        QVERIFY(ScenarioFile::addMap(path, newMap(QStringLiteral("Map 1"))).ok());
        QCOMPARE(readAll(path), sb::header(1, 0) + sb::map("Map 1"));
        // After a first map, the temporary copy holds only the updated header, not the map record.
        QCOMPARE(readAll(WorkingFiles::temporaryCopy()), sb::header(1, 0));
        QCOMPARE(app().lastHeader.mapCount, qint16(1));
        QCOMPARE(app().lastMapRecord.title, QStringLiteral("Map 1"));
    }

    // The maps stay together. Map 2 goes between Map 1 and the first footnote, the counts go from
    // (1,1) to (2,1), and the scenario and temporary copy end byte-identical.
    void addMapGoesAfterTheLastMap() {
        StoreFixture fx;
        const QString path = fx.path(QStringLiteral("keep.vmd"));
        writeAll(path, sb::header(1, 1) + sb::map("Map 1") + sb::footnote("Map 1", "1"));
        QVERIFY(ScenarioFile::addMap(path, newMap(QStringLiteral("Map 2"))).ok());
        const QByteArray expected =
            sb::header(2, 1) + sb::map("Map 1") + sb::map("Map 2") + sb::footnote("Map 1", "1");
        QCOMPARE(readAll(path), expected);
        QCOMPARE(readAll(WorkingFiles::temporaryCopy()), expected);
    }

    // The new footnote goes after the last footnote record, whichever map it belongs to. It does
    // not go next to the other Map 1 footnote.
    void addFootnoteGoesAfterTheLastFootnote() {
        StoreFixture fx;
        const QString path = fx.path(QStringLiteral("keep.vmd"));
        writeAll(path, twoMapsThreeFootnotes());
        app().footnoteCount = 4; // raised by the window before the rewrite
        QVERIFY(
            ScenarioFile::addFootnote(path, newFootnote(QStringLiteral("Map 1"),
                                                        QStringLiteral("7"), QStringLiteral("new")))
                .ok());
        const QByteArray records = sb::map("Map 1") + sb::map("Map 2") +
                                   sb::footnote("Map 2", "1") + sb::footnote("Map 1", "1") +
                                   sb::footnote("Map 2", "2") + sb::footnote("Map 1", "7", "new");
        QCOMPARE(readAll(path), sb::header(2, 4) + records);
        // Pass 1 leaves the header unchanged; only pass 2 writes the new count.
        QCOMPARE(readAll(WorkingFiles::temporaryCopy()), sb::header(2, 3) + records);
        QCOMPARE(app().lastFootnoteRecord.label, QStringLiteral("7"));
        QCOMPARE(app().footnoteCount, qint16(4));
    }

    // Only the header line changes. Title, author and description are replaced, while the date and
    // the counts 2,3 stay. Double quotes inside the title come out as single quotes (Tower "X"
    // becomes 'X' inside the quoted field), so the field's own quoting is kept.
    void editScenarioDescriptionKeepsDateAndCounts() {
        StoreFixture fx;
        const QString path = fx.path(QStringLiteral("keep.vmd"));
        writeAll(path, twoMapsThreeFootnotes());
        QVERIFY(ScenarioFile::editScenarioDescription(path, QStringLiteral("Tower \"X\""),
                                                      QStringLiteral("Bo"),
                                                      QStringLiteral("New,\r\nstart"))
                    .ok());
        QByteArray expected = twoMapsThreeFootnotes();
        expected.replace(sb::header(2, 3),
                         "\"Tower 'X'\",\"Bo\",\"1/2/2024\",\"New,\r\nstart\",2,3\r\n");
        QCOMPARE(readAll(path), expected);
    }

    // Only the record titled Map 2 gets the new description. Map 1 and every footnote keep their
    // bytes.
    void editMapDescriptionChangesThatMapOnly() {
        StoreFixture fx;
        const QString path = fx.path(QStringLiteral("keep.vmd"));
        writeAll(path, twoMapsThreeFootnotes());
        QVERIFY(ScenarioFile::editMapDescription(path, QStringLiteral("Map 2"),
                                                 QStringLiteral("Deep,\r\ndark"))
                    .ok());
        QByteArray expected = twoMapsThreeFootnotes();
        expected.replace(sb::map("Map 2"), sb::map("Map 2", "Deep,\r\ndark"));
        QCOMPARE(readAll(path), expected);
    }

    // A match needs both the map title and the label, and both must be equal. Both Map 2 / 1
    // records become "e". Map 1 / 1 (same label, other map) and Map 2 / 10 (label starting with 1)
    // are left as they were.
    void editFootnoteChangesEveryMatchAndNothingElse() {
        StoreFixture fx;
        const QString path = fx.path(QStringLiteral("keep.vmd"));
        const QByteArray before =
            sb::header(2, 4) + sb::map("Map 1") + sb::map("Map 2") +
            sb::footnote("Map 2", "1", "a") + sb::footnote("Map 1", "1", "b") +
            sb::footnote("Map 2", "1", "c") + sb::footnote("Map 2", "10", "d");
        writeAll(path, before);
        QVERIFY(
            ScenarioFile::editFootnote(path, newFootnote(QStringLiteral("Map 2"),
                                                         QStringLiteral("1"), QStringLiteral("e")))
                .ok());
        const QByteArray after = sb::header(2, 4) + sb::map("Map 1") + sb::map("Map 2") +
                                 sb::footnote("Map 2", "1", "e") + sb::footnote("Map 1", "1", "b") +
                                 sb::footnote("Map 2", "1", "e") + sb::footnote("Map 2", "10", "d");
        QCOMPARE(readAll(path), after);
    }

    // Each reader calls its callback once per record, in file order. Afterwards app() holds the
    // last header, map and footnote read. The footnote's nonRead text keeps its comma and CRLF.
    void readersHandOverEveryRecord() {
        StoreFixture fx;
        const QString path = fx.path(QStringLiteral("keep.vmd"));
        writeAll(path, twoMapsThreeFootnotes());
        QStringList maps, footnotes;
        QVERIFY(ScenarioFile::readMaps(path, [&](const MapRecord& m) {
                    maps << m.title + QLatin1Char('|') + m.description;
                }).ok());
        QCOMPARE(maps, (QStringList{"Map 1|" + kDescription, "Map 2|" + kDescription}));
        QVERIFY(ScenarioFile::readFootnotes(path, [&](const FootnoteRecord& f) {
                    footnotes << f.mapTitle + QLatin1Char('|') + f.label;
                }).ok());
        QCOMPARE(footnotes, (QStringList{"Map 2|1", "Map 1|1", "Map 2|2"}));
        QCOMPARE(app().lastHeader.footnoteCount, qint16(3));
        QCOMPARE(app().lastMapRecord.title, QStringLiteral("Map 2"));
        QCOMPARE(app().lastFootnoteRecord.nonRead, QStringLiteral("x,\r\nnot read"));
    }

    void fewerRecordsThanTheCounts() {
        StoreFixture fx;
        const QString path = fx.path(QStringLiteral("keep.vmd"));
        writeAll(path, sb::header(3, 0) + sb::map("Map 1") + sb::map("Map 2"));
        QStringList seen;
        const StoreResult r =
            ScenarioFile::readMaps(path, [&](const MapRecord& m) { seen << m.title; });
        QCOMPARE(r.code, StoreResult::Code::Damaged);
        QCOMPARE(r.line, qint64(7));
        QVERIFY(r.message.contains(QStringLiteral("keep.vmd")));
        QCOMPARE(seen, (QStringList{"Map 1", "Map 2"}));
        QCOMPARE(app().lastMapRecord.title, QStringLiteral("Map 2"));
        // A rewrite of a short file refuses and leaves it alone.
        QCOMPARE(ScenarioFile::addMap(path, newMap(QStringLiteral("Map 3"))).code,
                 StoreResult::Code::Damaged);
        QCOMPARE(readAll(path), sb::header(3, 0) + sb::map("Map 1") + sb::map("Map 2"));
    }

    // A missing file gives CannotOpen both to a read and to an edit, and the failed edit does not
    // create the file.
    void missingFileIsReported() {
        StoreFixture fx;
        const QString path = fx.path(QStringLiteral("gone.vmd"));
        QCOMPARE(ScenarioFile::readHeader(path).code, StoreResult::Code::CannotOpen);
        QCOMPARE(ScenarioFile::editMapDescription(path, QStringLiteral("M"), QString()).code,
                 StoreResult::Code::CannotOpen);
        QVERIFY(!QFile::exists(path));
    }
};
VELLUM_TEST(ScenarioFileTest);

class AtomicReplaceTest : public QObject {
    Q_OBJECT
private slots:
    // Each row names a change and the bytes the scenario holds before it. The "first map" row
    // starts from an empty header so addMap takes its first-map path.
    void refusedRenameKeepsTheOldScenario_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("before");
        const QByteArray full = twoMapsThreeFootnotes();
        QTest::newRow("add map") << "add map" << full;
        QTest::newRow("first map") << "add map" << sb::header(0, 0);
        QTest::newRow("add footnote") << "add footnote" << full;
        QTest::newRow("edit footnote") << "edit footnote" << full;
        QTest::newRow("edit scenario") << "edit scenario" << full;
        QTest::newRow("create") << "create" << full;
    }
    // The new content is written and synced under its temporary name, then
    // the rename is refused, as an interruption at the worst moment would
    // leave it: the old scenario stays whole and the twin goes.
    void refusedRenameKeepsTheOldScenario() {
        QFETCH(QString, operation);
        QFETCH(QByteArray, before);
        StoreFixture fx;
        const QString folder = fx.path(QStringLiteral("shared"));
        const QString path = QDir(folder).filePath(QStringLiteral("keep.vmd"));
        QVERIFY(QDir().mkpath(folder));
        writeAll(path, before);
        // Giving the folder to another user is what makes the rename fail. When the test cannot do
        // that, it is skipped.
        if (!traps::makeForeignFolder(folder, {path}))
            QSKIP("Only root can give the folder to another user.");
        // Fills the temporary copy for the "create" row and gives addFootnote a count to work
        // from.
        QVERIFY(ScenarioFile::writeNewHeader({}).ok());
        app().footnoteCount = 4;

        // Runs the change named by the row. Any name not matched above falls through to "create".
        const auto run = [&] {
            if (operation == QLatin1String("add map"))
                return ScenarioFile::addMap(path, newMap(QStringLiteral("Map 9")));
            if (operation == QLatin1String("add footnote"))
                return ScenarioFile::addFootnote(
                    path, newFootnote(QStringLiteral("Map 1"), QStringLiteral("9"), QString()));
            if (operation == QLatin1String("edit footnote"))
                return ScenarioFile::editFootnote(
                    path, newFootnote(QStringLiteral("Map 2"), QStringLiteral("1"), QString()));
            if (operation == QLatin1String("edit scenario"))
                return ScenarioFile::editScenarioDescription(path, QString(), QString(), QString());
            return ScenarioFile::createFromTemporaryCopy(path);
        };

        StoreResult r;
        {
            // The refusal holds only while bind is in scope. The second run after the block is
            // expected to succeed.
            traps::PermissionsBind bind;
            r = run();
        }
        QCOMPARE(r.code, StoreResult::Code::CannotWrite);
        QCOMPARE(r.file, path);
        QVERIFY(r.message.contains(QStringLiteral("keep.vmd")));
        // The message must carry the platform's text for EPERM. QVERIFY2 prints the whole message
        // if it does not.
        QVERIFY2(r.message.contains(qt_error_string(EPERM)), qPrintable(r.message));
        QCOMPARE(readAll(path), before);
        // No half-written twin is left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("keep.vmd")});
        // The refusal was the folder's: where the rename is allowed, the change goes through.
        QVERIFY(run().ok());
        QVERIFY(readAll(path) != before);
    }
};
VELLUM_TEST(AtomicReplaceTest);

class CountLimitTest : public QObject {
    Q_OBJECT
private slots:
    // The header alone claims 32767 maps. addMap refuses with CountFull from that count without
    // needing the records, and it leaves both the scenario and the "last copy" marker in the
    // temporary copy untouched.
    void the32768thMapIsRefused() {
        StoreFixture fx;
        const QString path = fx.path(QStringLiteral("full.vmd"));
        const QByteArray full = sb::header(32767, 0); // the records need not be there
        writeAll(path, full);
        writeAll(WorkingFiles::temporaryCopy(), "last copy");
        const StoreResult r = ScenarioFile::addMap(path, newMap(QStringLiteral("one more")));
        QCOMPARE(r.code, StoreResult::Code::CountFull);
        QVERIFY(r.message.contains(QStringLiteral("32767 maps")));
        QCOMPARE(readAll(path), full);
        QCOMPARE(readAll(WorkingFiles::temporaryCopy()), QByteArray("last copy"));
    }

    // roomForFootnote looks only at app().footnoteCount: 32766 leaves room for one more, 32767
    // does not. addFootnote on a file whose header already says 32767 refuses the same way and
    // writes nothing.
    void the32768thFootnoteIsRefused() {
        StoreFixture fx;
        app().footnoteCount = 32766;
        QVERIFY(ScenarioFile::roomForFootnote().ok());
        app().footnoteCount = 32767;
        QCOMPARE(ScenarioFile::roomForFootnote().code, StoreResult::Code::CountFull);

        const QString path = fx.path(QStringLiteral("full.vmd"));
        const QByteArray full = sb::header(0, 32767);
        writeAll(path, full);
        const StoreResult r = ScenarioFile::addFootnote(
            path, newFootnote(QStringLiteral("M"), QStringLiteral("1"), QString()));
        QCOMPARE(r.code, StoreResult::Code::CountFull);
        QVERIFY(r.message.contains(QStringLiteral("32767 footnotes")));
        QCOMPARE(readAll(path), full);
    }
};
VELLUM_TEST(CountLimitTest);

class ClosedMapListTest : public QObject {
    Q_OBJECT
private slots:
    // The scenario holds one Map 1 and two records titled Map 2. create starts an empty list file
    // and sets mapListExists.
    void addContainsRemove() {
        StoreFixture fx;
        const QString path = fx.path(QStringLiteral("keep.vmd"));
        writeAll(path, sb::header(3, 0) + sb::map("Map 1") + sb::map("Map 2", "first") +
                           sb::map("Map 2", "second"));
        QVERIFY(ClosedMapList::create().ok());
        QVERIFY(app().mapListExists);
        QCOMPARE(readAll(WorkingFiles::closedMapList()), QByteArray());

        QVERIFY(ClosedMapList::addOnUserClose(path, QStringLiteral("Map 2")).ok());
        QVERIFY(ClosedMapList::addOnUserClose(path, QStringLiteral("Map 2")).ok());
        QVERIFY(ClosedMapList::addOnUserClose(path, QStringLiteral("Map 1")).ok());
        QCOMPARE(app().closedMapsPending, qint16(3));
        // After three calls the list holds both Map 2 records in scenario order, then Map 1, while
        // closedMapsPending has counted each of the three calls.
        QCOMPARE(readAll(WorkingFiles::closedMapList()),
                 sb::map("Map 2", "first") + sb::map("Map 2", "second") + sb::map("Map 1"));
        QVERIFY(ClosedMapList::contains(QStringLiteral("Map 1")));
        // contains compares titles case-sensitively.
        QVERIFY(!ClosedMapList::contains(QStringLiteral("map 1")));
        QCOMPARE(ClosedMapList::titles(),
                 (QSet<QString>{QStringLiteral("Map 1"), QStringLiteral("Map 2")}));

        // remove drops every record with the title and leaves matching bytes in the closed-map
        // copy, which sets mapListCopyExists.
        QVERIFY(ClosedMapList::remove(QStringLiteral("Map 2")).ok());
        QVERIFY(app().mapListCopyExists);
        QCOMPARE(readAll(WorkingFiles::closedMapList()), sb::map("Map 1"));
        QCOMPARE(readAll(WorkingFiles::closedMapCopy()), sb::map("Map 1"));
        QCOMPARE(ClosedMapList::records(), QList<MapRecord>{newMap(QStringLiteral("Map 1"))});

        // Removes both list files and clears both flags.
        ClosedMapList::deleteFiles(true);
        QVERIFY(!QFile::exists(WorkingFiles::closedMapList()));
        QVERIFY(!QFile::exists(WorkingFiles::closedMapCopy()));
        QVERIFY(!app().mapListExists && !app().mapListCopyExists);
    }
};
VELLUM_TEST(ClosedMapListTest);

#include "tst_scenariofile.moc"
