// Ten storage faults (damaged files, full disks, long names, power loss), each provoked by a small input of its own.

#include "FileTraps.h"
#include "ScenarioBytes.h"
#include "StoreFixture.h"
#include "TestFixtures.h"
#include "TestRegistry.h"

#include "document/ClosedMapList.h"
#include "document/ScenarioFile.h"
#include "document/ScenarioOpen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>

using namespace vellum;
namespace sb = scenario_bytes;
using sb::kDescription;
using sb::newFootnote;
using sb::newMap;
using sb::twoMapsThreeFootnotes;
using Stage = OpenedScenario::Stage;

// --- a record of the program's fsync and rename calls ------------------------
// The test executable puts these in front of the C library's, forwards every
// call and, while a test listens, notes what was synced and renamed.

namespace {

// One intercepted call, as the wrappers below record it.
struct FileCall {
    QByteArray call; // "fsync", "fdatasync" or "rename"
    QByteArray path; // the file or folder synced, or the name renamed to
};

// Null except while a Listening object lives. The wrappers record only when it is set.
QList<FileCall>* listening = nullptr;

// Resolves a descriptor to its path through the /proc/self/fd link. readlink does not add a
// terminator, so exactly n bytes are copied. A failed readlink gives an empty path.
QByteArray pathOf(int fd) {
    char buffer[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(link.constData(), buffer, sizeof buffer);
    return n > 0 ? QByteArray(buffer, int(n)) : QByteArray();
}

// RTLD_NEXT finds the next definition of the symbol after this executable's own, which lets each
// wrapper forward to the C library.
template <class Fn> Fn next(const char* name) {
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

} // namespace

// The real function is looked up once, on the first call. The call is recorded before forwarding,
// whatever the result.
extern "C" int fsync(int fd) {
    static const auto real = next<int (*)(int)>("fsync");
    if (listening)
        listening->append({"fsync", pathOf(fd)});
    return real(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto real = next<int (*)(int)>("fdatasync");
    if (listening)
        listening->append({"fdatasync", pathOf(fd)});
    return real(fd);
}

// Recorded only on success, under the destination's canonical path, so it compares equal to the
// canonical scenario path the test computes.
extern "C" int rename(const char* from, const char* to) __THROW {
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    const int result = real(from, to);
    if (listening && result == 0)
        listening->append(
            {"rename", QFileInfo(QFile::decodeName(to)).canonicalFilePath().toUtf8()});
    return result;
}

namespace {

// While alive, it points listening at its own list. The test reads calls before the object leaves
// scope, because the destructor stops the recording.
class Listening {
public:
    Listening() { listening = &calls; }
    ~Listening() { listening = nullptr; }
    QList<FileCall> calls;
};

// Every change the windows can ask of a scenario file, by name.
StoreResult change(const QString& operation, const QString& path) {
    if (operation == QLatin1String("add map"))
        return ScenarioFile::addMap(path, newMap(QStringLiteral("Map 9")));
    if (operation == QLatin1String("add footnote"))
        return ScenarioFile::addFootnote(
            path, newFootnote(QStringLiteral("Map 1"), QStringLiteral("9"), QStringLiteral("new")));
    if (operation == QLatin1String("edit footnote"))
        return ScenarioFile::editFootnote(
            path, newFootnote(QStringLiteral("Map 2"), QStringLiteral("1"), QStringLiteral("e")));
    if (operation == QLatin1String("edit map"))
        return ScenarioFile::editMapDescription(path, QStringLiteral("Map 1"),
                                                QStringLiteral("new"));
    if (operation == QLatin1String("edit scenario"))
        return ScenarioFile::editScenarioDescription(path, QStringLiteral("T"), QStringLiteral("A"),
                                                     QStringLiteral("S"));
    // Any other name, "create" included, copies the temporary copy over path.
    return ScenarioFile::createFromTemporaryCopy(path);
}

// The six names change() understands, so that a test can run every change against the same file.
const QStringList kChanges{"add map",  "add footnote",  "edit footnote",
                           "edit map", "edit scenario", "create"};

// Expected messages are matched against the platform's text for an errno value.
QString reason(int error) {
    return qt_error_string(error);
}

} // namespace

class StorageFaultTest : public QObject {
    Q_OBJECT
private slots:
    // 1. Repeated map titles multiply the footnote nodes: Open stops, as for a
    // damaged file, before the outline would pass 131072 nodes.
    void repeatedTitlesStopOpenAtTheNodeCap() {
        // The cap is 131072 nodes. 600 maps all titled A give 600 map nodes, and each footnote
        // adds 600 children. After 217 footnotes the outline holds 600 + 130200 = 130800 nodes,
        // and the 218th would make 131400, so reading stops before it.
        StoreFixture fx;
        const QString path = fx.path(QStringLiteral("same.vmd"));
        QByteArray file = sb::header(600, 600);
        for (int i = 0; i < 600; ++i)
            file += sb::map("A", "");
        for (int i = 1; i <= 600; ++i)
            file += sb::footnote("A", QByteArray::number(i), "");
        writeAll(path, file);
        const OpenedScenario r = ScenarioOpen::read(path, 0, 0);
        QCOMPARE(r.stage, Stage::Maps);
        QCOMPARE(r.stop.code, StoreResult::Code::Damaged);
        QCOMPARE(r.mapsRead, 600);
        // 600 map nodes and 600 per footnote: the 218th footnote would pass the cap.
        QCOMPARE(r.footnotesRead, 217);
        QCOMPARE(r.mapNodes.size() + r.footnoteNodes.size(), 600 + 217 * 600);
        QCOMPARE(r.footnoteNodes.last().key, QStringLiteral("Child%1").arg(600 + 217 * 600));
        // Header: lines 1 and 2; maps: 3 to 602; footnotes: two lines each.
        QCOMPARE(r.stop.line, qint64(603 + 2 * 217));
        QVERIFY(r.stop.message.contains(QStringLiteral("131072")));
    }

    // 2. A negative count makes the file damaged: Open stops at the header and
    // every change refuses, leaving the file as it was.
    void negativeCountsMakeTheFileDamaged_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("maps -1") << sb::header(-1, 1) + sb::footnote("Map 1", "1");
        QTest::newRow("footnotes -2") << sb::header(2, -2) + sb::map("Map 1") + sb::map("Map 2");
    }
    void negativeCountsMakeTheFileDamaged() {
        QFETCH(QByteArray, file);
        StoreFixture fx;
        const QString path = fx.path(QStringLiteral("keep.vmd"));
        writeAll(path, file);
        const OpenedScenario opened = ScenarioOpen::read(path, 0, 0);
        QCOMPARE(opened.stage, Stage::Nothing);
        QCOMPARE(opened.stop.code, StoreResult::Code::Damaged);
        QCOMPARE(opened.stop.line, qint64(2));
        QCOMPARE(ScenarioFile::readMaps(path).code, StoreResult::Code::Damaged);
        // The temporary copy holds the same damaged bytes, so "create" refuses too. Every change
        // must say "damaged" and leave the file unchanged.
        writeAll(WorkingFiles::temporaryCopy(), file);
        for (const QString& operation : kChanges) {
            const StoreResult r = change(operation, path);
            QVERIFY2(r.code == StoreResult::Code::Damaged, qPrintable(operation));
            QVERIFY(r.message.contains(QStringLiteral("damaged")));
            QCOMPARE(readAll(path), file);
        }
    }

    // 3. The first map of a file whose header announces footnotes keeps them.
    void firstMapKeepsAnnouncedFootnotes() {
        // Unlike a header announcing nothing, header(0, 2) announces two footnotes. They are kept
        // after the new map, and the result opens Complete.
        StoreFixture fx;
        const QString path = fx.path(QStringLiteral("keep.vmd"));
        const QByteArray footnotes = sb::footnote("Map 1", "1") + sb::footnote("Map 2", "2");
        writeAll(path, sb::header(0, 2) + footnotes);
        QVERIFY(ScenarioFile::addMap(path, newMap(QStringLiteral("Map 1"))).ok());
        QCOMPARE(readAll(path), sb::header(1, 2) + sb::map("Map 1") + footnotes);
        QCOMPARE(ScenarioOpen::read(path, 0, 0).stage, Stage::Complete);
    }

    // 4. A working file chosen as the scenario is refused and left alone.
    void workingFilesAreNeverTheScenario_data() {
        // Each name is one the fixture uses for a working file. The last row reaches trash.bak
        // through a symbolic link, so the refusal must follow links.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("throughALink");
        QTest::newRow("trash.bak") << "trash.bak" << false;
        QTest::newRow("trash.vmc") << "trash.vmc" << false;
        QTest::newRow("trash.vmr") << "trash.vmr" << false;
        QTest::newRow("a link to trash.bak") << "trash.bak" << true;
    }
    void workingFilesAreNeverTheScenario() {
        QFETCH(QString, name);
        QFETCH(bool, throughALink);
        StoreFixture fx;
        const QString working = fx.path(name);
        const QByteArray bytes = twoMapsThreeFootnotes(); // say, a scenario saved there by hand
        // All three working files hold a valid scenario, so any refusal cannot come from damage.
        // They must end byte-identical.
        writeAll(WorkingFiles::temporaryCopy(), bytes);
        writeAll(WorkingFiles::closedMapList(), bytes);
        writeAll(WorkingFiles::closedMapCopy(), bytes);
        QString chosen = working;
        if (throughALink) {
            chosen = fx.path(QStringLiteral("link.vmd"));
            QVERIFY(QFile::link(working, chosen));
        }

        const OpenedScenario opened = ScenarioOpen::read(chosen, 0, 0);
        QCOMPARE(opened.stage, Stage::Nothing);
        QVERIFY(opened.stop.message.contains(chosen));
        QVERIFY(opened.stop.message.contains(QStringLiteral("working file")));
        // Every change refuses, and its message names the path as chosen, which is the link in the
        // last row.
        for (const QString& operation : kChanges) {
            const StoreResult r = change(operation, chosen);
            QVERIFY2(!r.ok(), qPrintable(operation));
            QVERIFY(r.message.contains(chosen));
        }
        QCOMPARE(readAll(WorkingFiles::temporaryCopy()), bytes);
        QCOMPARE(readAll(WorkingFiles::closedMapList()), bytes);
        QCOMPARE(readAll(WorkingFiles::closedMapCopy()), bytes);
    }

    // 5. A disk that fills up while the closed-map list grows is reported.
    void closedMapListReportsAFullDisk() {
        StoreFixture fx;
        const QString path = fx.path(QStringLiteral("keep.vmd"));
        writeAll(path, twoMapsThreeFootnotes());
        QVERIFY(ClosedMapList::create().ok());
        StoreResult r;
        {
            // While the limit is in scope, writes past 10 bytes fail with EFBIG.
            traps::FileSizeLimit limit(10);
            r = ClosedMapList::addOnUserClose(path, QStringLiteral("Map 1"));
        }
        QCOMPARE(r.code, StoreResult::Code::CannotWrite);
        QCOMPARE(r.file, WorkingFiles::closedMapList());
        QVERIFY2(r.message.contains(reason(EFBIG)), qPrintable(r.message));
        // The failed add still counts as pending.
        QCOMPARE(app().closedMapsPending, qint16(1));

        // The other writers of the list report it too.
        {
            traps::FileSizeLimit limit(10);
            // Open writes the maps into the list, so under the limit it stops with CannotWrite.
            QCOMPARE(ScenarioOpen::read(path, 0, 0).stop.code, StoreResult::Code::CannotWrite);
        }
        writeAll(WorkingFiles::closedMapList(), sb::map("Map 1") + sb::map("Map 2"));
        // This limit lasts to the end of the test and covers remove.
        traps::FileSizeLimit limit(10);
        const StoreResult removed = ClosedMapList::remove(QStringLiteral("Map 2"));
        QCOMPARE(removed.code, StoreResult::Code::CannotWrite);
        QVERIFY(removed.message.contains(reason(EFBIG)));
    }

    // 6. The footnote count written comes from the file, not from the program.
    void addedFootnoteIsCountedFromTheFile_data() {
        // The file says 3 footnotes. Whatever the program holds (4, 3 or 5), the header written
        // must say 4, the file's count plus one.
        QTest::addColumn<int>("programCount");
        QTest::newRow("raised by the window") << 4;
        QTest::newRow("one behind the file") << 3;
        QTest::newRow("one ahead of the file") << 5;
    }
    void addedFootnoteIsCountedFromTheFile() {
        QFETCH(int, programCount);
        StoreFixture fx;
        const QString path = fx.path(QStringLiteral("keep.vmd"));
        writeAll(path, twoMapsThreeFootnotes());
        app().footnoteCount = qint16(programCount);
        QVERIFY(
            ScenarioFile::addFootnote(path, newFootnote(QStringLiteral("Map 1"),
                                                        QStringLiteral("7"), QStringLiteral("new")))
                .ok());
        const QByteArray records = sb::map("Map 1") + sb::map("Map 2") +
                                   sb::footnote("Map 2", "1") + sb::footnote("Map 1", "1") +
                                   sb::footnote("Map 2", "2") + sb::footnote("Map 1", "7", "new");
        QCOMPARE(readAll(path), sb::header(2, 4) + records);
        QCOMPARE(app().lastHeader.footnoteCount, qint16(4));
    }

    // 7. Names too long for a temporary twin beside them still take every change.
    void longScenarioNamesTakeEveryChange_data() {
        // 255 bytes is the longest name most Linux file systems accept, so a twin with any longer
        // name could not be created beside it.
        QTest::addColumn<int>("length");
        QTest::newRow("249 bytes") << 249;
        QTest::newRow("255 bytes") << 255;
    }
    void longScenarioNamesTakeEveryChange() {
        QFETCH(int, length);
        StoreFixture fx;
        const QString name = QString(length - 4, u'k') + QStringLiteral(".vmd");
        const QString path = fx.path(name);
        // Only the four strings are given, and the counts keep their defaults.
        QVERIFY(ScenarioFile::writeNewHeader({QStringLiteral("Keep"), QStringLiteral("Ann"),
                                              QStringLiteral("1/2/2024"),
                                              QStringLiteral("Start, then\r\nmore")})
                    .ok());
        QVERIFY(ScenarioFile::createFromTemporaryCopy(path).ok());
        QVERIFY(ScenarioFile::addMap(path, newMap(QStringLiteral("Map 1"))).ok());
        QVERIFY(ScenarioFile::addMap(path, newMap(QStringLiteral("Map 2"))).ok());
        app().footnoteCount = 1; // as the footnote window leaves it
        QVERIFY(
            ScenarioFile::addFootnote(path, newFootnote(QStringLiteral("Map 2"),
                                                        QStringLiteral("1"), QStringLiteral("x")))
                .ok());
        QVERIFY(ScenarioFile::editMapDescription(path, QStringLiteral("Map 1"), QStringLiteral("d"))
                    .ok());
        QCOMPARE(readAll(path), sb::header(2, 1) + sb::map("Map 1", "d") + sb::map("Map 2") +
                                    sb::footnote("Map 2", "1"));
        // Only the scenario matches kkk* afterwards, so no twin is left behind under a long name.
        QCOMPARE(QDir(fx.folder()).entryList({QStringLiteral("kkk*")}, QDir::Files),
                 QStringList{name});
    }

    // 7. Where no file can be created but the scenario can be written, the
    // change is written in place once trash.bak holds the whole new content.
    void closedFolderIsWrittenInPlace() {
        StoreFixture fx;
        const QString folder = fx.path(QStringLiteral("closed"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("keep.vmd"));
        const QString first = QDir(folder).filePath(QStringLiteral("first.vmd"));
        writeAll(path, twoMapsThreeFootnotes());
        writeAll(first, sb::header(0, 0));
        const QByteArray added = sb::header(3, 3) + sb::map("Map 1") + sb::map("Map 2") +
                                 sb::map("Map 9") + sb::footnote("Map 2", "1") +
                                 sb::footnote("Map 1", "1") + sb::footnote("Map 2", "2");
        {
            // Together these make file creation in the folder fail while the existing files stay
            // writable, as the probe shows.
            traps::ClosedFolder closed(folder);
            traps::PermissionsBind bind;
            QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
            QVERIFY(!probe.open(QIODevice::WriteOnly)); // no file can be created there

            QVERIFY(change(QStringLiteral("add map"), path).ok());
            // The change lands in keep.vmd itself, and the temporary copy holds the same full
            // content.
            QCOMPARE(readAll(path), added);
            QCOMPARE(readAll(WorkingFiles::temporaryCopy()), added);

            // A first map in place leaves the header and the map in the temporary copy.
            QVERIFY(ScenarioFile::addMap(first, newMap(QStringLiteral("Map 1"))).ok());
            QCOMPARE(readAll(first), sb::header(1, 0) + sb::map("Map 1"));
            QCOMPARE(readAll(WorkingFiles::temporaryCopy()), sb::header(1, 0) + sb::map("Map 1"));

            QVERIFY(ScenarioFile::writeNewHeader({}).ok());
            QVERIFY(ScenarioFile::createFromTemporaryCopy(path).ok());
            QCOMPARE(readAll(path), QByteArray("\"\",\"\",\"\",\"\",0,0\r\n"));
        }
        // Nothing but the two scenarios is left in the folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 (QStringList{QStringLiteral("first.vmd"), QStringLiteral("keep.vmd")}));
    }

    // 8. Failures give the system's reason, not "Unknown error".
    void messagesGiveTheSystemsReason() {
        StoreFixture fx;
        QVERIFY(ScenarioFile::writeNewHeader({}).ok());
        // A 256-character name exceeds the name limit, so creation fails with ENAMETOOLONG and the
        // message names the path.
        const QString tooLong = fx.path(QString(256, u'k'));
        const StoreResult named = ScenarioFile::createFromTemporaryCopy(tooLong);
        QCOMPARE(named.code, StoreResult::Code::CannotWrite);
        QVERIFY2(named.message.contains(reason(ENAMETOOLONG)), qPrintable(named.message));
        QVERIFY(named.message.contains(tooLong));

        // A disk that fills up while the new scenario is written.
        const QString path = fx.path(QStringLiteral("keep.vmd"));
        writeAll(path, twoMapsThreeFootnotes());
        StoreResult full;
        {
            // With an 8-byte limit, writing the new scenario fails with EFBIG, and the old bytes
            // remain.
            traps::FileSizeLimit limit(8);
            full = ScenarioFile::createFromTemporaryCopy(path);
        }
        QCOMPARE(full.code, StoreResult::Code::CannotWrite);
        QVERIFY2(full.message.contains(reason(EFBIG)), qPrintable(full.message));
        QCOMPARE(readAll(path), twoMapsThreeFootnotes());

        // And when trash.bak cannot be written.
        QFile::remove(WorkingFiles::temporaryCopy());
        // Writes to /dev/full fail with ENOSPC. The failure is reported against the temporary
        // copy, and the scenario is left as it was.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), WorkingFiles::temporaryCopy()));
        const StoreResult copy = change(QStringLiteral("add map"), path);
        QCOMPARE(copy.file, WorkingFiles::temporaryCopy());
        QVERIFY2(copy.message.contains(reason(ENOSPC)), qPrintable(copy.message));
        QCOMPARE(readAll(path), twoMapsThreeFootnotes());
    }

    // 9. A count is digits with an optional minus sign and nothing else.
    void countsAreDigitsOnly_data() {
        QTest::addColumn<QByteArray>("count");
        // Built with explicit lengths so the NUL stays inside the QByteArray.
        QTest::newRow("NUL and junk") << QByteArray("4\0junk", 6);
        QTest::newRow("NUL alone") << QByteArray("4\0", 2);
        QTest::newRow("plus sign") << QByteArray("+4");
        QTest::newRow("letters after") << QByteArray("4x");
        QTest::newRow("two numbers") << QByteArray("4 4");
        QTest::newRow("minus alone") << QByteArray("-");
        QTest::newRow("quoted") << QByteArray("\"4\"");
        QTest::newRow("empty") << QByteArray();
    }
    void countsAreDigitsOnly() {
        QFETCH(QByteArray, count);
        StoreFixture fx;
        const QString path = fx.path(QStringLiteral("keep.vmd"));
        // The bad count sits in the single header line. Four maps follow, so a parse that took the
        // leading 4 would find enough records and succeed.
        const QByteArray file = "\"K\",\"A\",\"D\",\"S\"," + count + ",0\r\n" + sb::map("Map 1") +
                                sb::map("Map 2") + sb::map("Map 3") + sb::map("Map 4");
        writeAll(path, file);
        const OpenedScenario opened = ScenarioOpen::read(path, 0, 0);
        QCOMPARE(opened.stage, Stage::Nothing);
        QCOMPARE(opened.stop.code, StoreResult::Code::Damaged);
        QCOMPARE(opened.stop.line, qint64(1));
        QCOMPARE(change(QStringLiteral("add map"), path).code, StoreResult::Code::Damaged);
        QCOMPARE(readAll(path), file);
    }

    // 10. After the rename the folder is synced, so the change survives a power cut.
    void folderIsSyncedAfterTheRename_data() {
        QTest::addColumn<QString>("operation");
        for (const QString& operation : kChanges)
            QTest::newRow(qPrintable(operation)) << operation;
        // "first map" starts from an empty header and runs add map, which covers the first-map
        // path.
        QTest::newRow("first map") << QStringLiteral("first map");
    }
    void folderIsSyncedAfterTheRename() {
        QFETCH(QString, operation);
        StoreFixture fx;
        const QString path = fx.path(QStringLiteral("keep.vmd"));
        writeAll(path, operation == QLatin1String("first map") ? sb::header(0, 0)
                                                               : twoMapsThreeFootnotes());
        QVERIFY(ScenarioFile::writeNewHeader({}).ok());
        // Canonical paths, to compare with the resolved paths the wrappers record.
        const QByteArray file = QFileInfo(path).canonicalFilePath().toUtf8();
        const QByteArray folder = QFileInfo(fx.folder()).canonicalFilePath().toUtf8();
        Listening log;
        QVERIFY(
            change(operation == QLatin1String("first map") ? QStringLiteral("add map") : operation,
                   path)
                .ok());
        // Indexes into the log: the successful rename onto the scenario, the last sync of anything
        // but the folder before that rename, and a folder fsync after it. The checks then require
        // this order: content synced, then renamed, then folder synced.
        qsizetype renamed = -1, fileSynced = -1, folderSynced = -1;
        for (qsizetype i = 0; i < log.calls.size(); ++i) {
            const FileCall& c = log.calls[i];
            if (c.call == "rename" && c.path == file)
                renamed = i;
            else if (c.call != "rename" && c.path != folder && renamed < 0)
                fileSynced = i; // the new content, before it takes the name
            else if (c.call == "fsync" && c.path == folder && renamed >= 0)
                folderSynced = i;
        }
        QVERIFY(renamed >= 0);
        QVERIFY(fileSynced >= 0 && fileSynced < renamed);
        QVERIFY(folderSynced > renamed);
    }
};
VELLUM_TEST(StorageFaultTest);

#include "tst_storagefaults.moc"
