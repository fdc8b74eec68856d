/*
 * Installs the build once with cmake --install into a temporary prefix, then checks what was
 * installed there. The checks cover the installed files and their executable bits, each icon size
 * against the picture the program draws itself, and the output of external validators. They also
 * build a MIME database from the installed definition, read the desktop entries' keys and look up
 * the screenshots the metainfo names in the source tree. Every test reads from the prefix set up
 * in initTestCase. Tests whose external tool is not on PATH are skipped rather than failed.
 */
#include "TestRegistry.h"

#include "desktop/DesktopProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using desktop::Program;

// These are the build and source folders given at compile time.
const QString kBuild = QStringLiteral(VELLUM_BUILD_DIR);
const QString kSource = QStringLiteral(VELLUM_SOURCE_DIR);
// The index order matters: desktopEntries_data takes index 0 for vellum2 and index 1 for tessera.
const QStringList kIds{QStringLiteral("com.harrowgate.vellum2"),
                       QStringLiteral("com.harrowgate.tessera")};

struct Run {
    // The value stays -1 when the process times out or does not exit normally.
    int exitCode = -1;
    QString output;
};

// Standard error is merged into the output, so failure messages show everything the tool printed.
// After 60 s without finishing, the result is exit code -1 with empty output. A crash also gives
// -1 but keeps the output.
Run run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

QString readText(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty string, so later contains() checks fail instead
    // of the test stopping.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The keys of a desktop entry's main group. (QSettings would take the
// entry's ';' separators for comments.)
QHash<QString, QString> desktopEntry(const QString& path) {
    // Each group header switches inMain on or off, so only keys under [Desktop Entry] are kept.
    // Lines with no '=' or with '=' at the start are skipped. The value is everything after the
    // first '=', so "Exec=a=b" gives the value "a=b". A repeated key keeps its last value.
    QHash<QString, QString> keys;
    bool inMain = false;
    for (const QString& line : readText(path).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            inMain = line == QLatin1String("[Desktop Entry]");
        else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); inMain && eq > 0)
            keys.insert(line.left(eq), line.mid(eq + 1));
    }
    return keys;
}

} // namespace

// What `cmake --install` puts on a desktop, installed into a folder of the
// test's own and checked with the desktop's own validators.
class InstallTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void iconsAreTheProgramsDrawing_data();
    void iconsAreTheProgramsDrawing();
    void validators_data();
    void validators();
    void fileTypes();
    void desktopEntries_data();
    void desktopEntries();
    void screenshotsExist();

private:
    // Maps a path relative to the install prefix into the temporary folder.
    QString installed(const QString& relative) const { return m_prefix.filePath(relative); }
    // The folder lives as long as the test object and is removed with it.
    QTemporaryDir m_prefix;
};

// If this fails, QtTest runs none of the test functions; the install output appears in the failure
// message.
void InstallTest::initTestCase() {
    const Run install =
        run(QStringLiteral(VELLUM_CMAKE),
            {QStringLiteral("--install"), kBuild, QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
}

// There are two executables and, for each id, a desktop entry, a metainfo file and a scalable
// icon. There is also one MIME package shared by both programs.
void InstallTest::installedFiles_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    QTest::newRow("vellum2") << "bin/vellum2" << true;
    QTest::newRow("tessera") << "bin/tessera" << true;
    for (const QString& id : kIds) {
        QTest::addRow("%s.desktop", qPrintable(id))
            << "share/applications/" + id + ".desktop" << false;
        QTest::addRow("%s metainfo", qPrintable(id))
            << "share/metainfo/" + id + ".metainfo.xml" << false;
        QTest::addRow("%s scalable icon", qPrintable(id))
            << "share/icons/hicolor/scalable/apps/" + id + ".svg" << false;
    }
    QTest::newRow("file types") << "share/mime/packages/com.harrowgate.vellum2.xml" << false;
}

void InstallTest::installedFiles() {
    QFETCH(QString, path);
    QFETCH(bool, executable);
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QVERIFY(file.size() > 0);
    // Each file must be executable exactly when the row says so, which also catches data files
    // installed with the executable bit set.
    QCOMPARE(file.isExecutable(), executable);
}

// There is one row per program for each size listed by desktop::iconSizes().
void InstallTest::iconsAreTheProgramsDrawing_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("size");
    for (int size : desktop::iconSizes()) {
        QTest::addRow("vellum2 %d", size) << int(Program::Vellum2) << size;
        QTest::addRow("tessera %d", size) << int(Program::Tessera) << size;
    }
}

// Every size of the theme is installed, and it is the picture the program
// shows in its own windows.
void InstallTest::iconsAreTheProgramsDrawing() {
    QFETCH(int, program);
    QFETCH(int, size);
    const auto which = Program(program);
    const QString path = installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png")
                                       .arg(size)
                                       .arg(desktop::applicationId(which)));
    const QImage icon(path);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
    // Both images are converted to ARGB32, so a difference in storage format alone does not fail
    // the comparison.
    QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
             desktop::iconPicture(which, size).convertToFormat(QImage::Format_ARGB32));
    // Drawn in the middle, transparent in the corner.
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
}

void InstallTest::validators_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    for (const QString& id : kIds) {
        QTest::addRow("desktop-file-validate %s", qPrintable(id))
            << "desktop-file-validate"
            << QStringList{installed("share/applications/" + id + ".desktop")};
        QTest::addRow("appstreamcli %s", qPrintable(id))
            << "appstreamcli"
            << QStringList{"validate", "--no-net",
                           installed("share/metainfo/" + id + ".metainfo.xml")};
    }
    QTest::newRow("xmllint file types")
        << "xmllint"
        << QStringList{"--noout", installed("share/mime/packages/com.harrowgate.vellum2.xml")};
}

// findExecutable searches PATH. A clean run needs exit code 0 and no "error:" or "warning:"
// anywhere in the merged output.
void InstallTest::validators() {
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        QSKIP(qPrintable(tool + " is not installed (scripts/bootstrap installs it)"));
    const Run check = run(program, arguments);
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    // desktop-file-validate passes hints; nothing more is allowed.
    QVERIFY2(!check.output.contains(QLatin1String("error:")) &&
                 !check.output.contains(QLatin1String("warning:")),
             qPrintable(check.output));
}

// The shared MIME database built from the installed definition knows both
// file types by their extensions, the tile set as a kind of bitmap.
void InstallTest::fileTypes() {
    const QString update = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (update.isEmpty())
        QSKIP("update-mime-database is not installed (package shared-mime-info)");
    const QString mime = installed(QStringLiteral("share/mime"));
    const Run built = run(update, {mime});
    // Matching "rror" catches both "Error" and "error" in the tool's output.
    QVERIFY2(built.exitCode == 0 && !built.output.contains(QLatin1String("rror")),
             qPrintable(built.output));
    const QString globs = readText(mime + QStringLiteral("/globs2"));
    // Each line of globs2 has the form weight:type:glob, so the leading colon ties the check to
    // the type field.
    QVERIFY2(globs.contains(QLatin1String(":application/x-vellum-scenario:*.vmd")),
             qPrintable(globs));
    QVERIFY2(globs.contains(QLatin1String(":image/x-vellum-tileset:*.vts")), qPrintable(globs));
    const QString subclasses = readText(mime + QStringLiteral("/subclasses"));
    QVERIFY(subclasses.contains(QLatin1String("image/x-vellum-tileset image/bmp")));
    QVERIFY(subclasses.contains(QLatin1String("application/x-vellum-scenario text/plain")));
}

// The type in each row must be both the MimeType the entry lists and a type declared in the shared
// MIME package.
void InstallTest::desktopEntries_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("type");
    QTest::newRow("vellum2") << kIds[0] << "vellum2"
                             << "application/x-vellum-scenario";
    QTest::newRow("tessera") << kIds[1] << "tessera"
                             << "image/x-vellum-tileset";
}

// A file manager starts the program with the file, the menu shows its icon.
void InstallTest::desktopEntries() {
    QFETCH(QString, id);
    QFETCH(QString, command);
    QFETCH(QString, type);
    const QHash<QString, QString> entry =
        desktopEntry(installed("share/applications/" + id + ".desktop"));
    // In desktop entries, %f stands for a single file passed to the program, and MimeType lists
    // end with ';'.
    QCOMPARE(entry.value("Exec"), command + " %f");
    QCOMPARE(entry.value("Icon"), id);
    QCOMPARE(entry.value("MimeType"), type + ";");
    QVERIFY(QFileInfo::exists(installed("bin/" + command)));
    QVERIFY(readText(installed("share/mime/packages/com.harrowgate.vellum2.xml"))
                .contains("type=\"" + type + "\""));
}

// Each screenshot the metainfo offers is one of the pictures in docs/, where
// the project page takes them from.
void InstallTest::screenshotsExist() {
    // The pattern captures the file name after /screenshots/ in each image address. That name must
    // exist under docs/screenshots or directly under docs.
    int count = 0;
    for (const QString& id : kIds) {
        const QString xml = readText(installed("share/metainfo/" + id + ".metainfo.xml"));
        const QRegularExpression image(
            QStringLiteral("<image>https://[^<]*/screenshots/([^<]+)</image>"));
        for (const QRegularExpressionMatch& m : image.globalMatch(xml)) {
            const QString name = m.captured(1);
            QVERIFY2(QFileInfo::exists(kSource + "/docs/screenshots/" + name) ||
                         QFileInfo::exists(kSource + "/docs/" + name),
                     qPrintable(name));
            ++count;
        }
    }
    // At least two matches are required across both metainfo files, so the test cannot pass by
    // finding no images at all.
    QVERIFY(count >= 2);
}

VELLUM_TEST(InstallTest);
#include "tst_install.moc"
