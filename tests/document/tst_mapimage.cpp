/*
 * Checks MapImage, which keeps each map's picture in a file whose name joins the scenario path and
 * the map title. Saved pictures are read back as raw bytes, the 24-bit uncompressed BMP layout is
 * checked field by field, and the picture is then loaded again through MapImage::load. The failure
 * case uses the traps from FileTraps.h to make the final rename of a save really fail. It checks
 * that the StoreResult names the file and that the old picture survives. The title table checks
 * which titles titleProblem accepts, and that each accepted title can really be saved.
 */
#include "FileTraps.h"
#include "StoreFixture.h"
#include "TestFixtures.h"
#include "TestRegistry.h"

#include "document/MapImage.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QtEndian>

#include <cerrno>

using namespace vellum;

namespace {

// Reads a little-endian field at byte offset `at`, the byte order of BMP header numbers; the array
// must hold at least at + 4 bytes.
quint32 le32(const QByteArray& b, int at) {
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(b.constData()) + at);
}
quint16 le16(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(b.constData()) + at);
}

// Each pixel's colour comes from its position, so swapped rows or channels show. qRgb keeps the
// low 8 bits, so at x = 0, y = 5 the green of 350 becomes 94.
QImage painted(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(40 * x, 70 * y, 255 - 20 * x * y));
    return image;
}

} // namespace

class MapImageTest : public QObject {
    Q_OBJECT
private slots:
    // The title follows the full scenario file name with no separator, and ".lrk" is added after
    // it.
    void pathFollowsTheScenarioPathImmediately() {
        QCOMPARE(MapImage::path(QStringLiteral("/games/keep.vmd"), QStringLiteral("Map 1")),
                 QStringLiteral("/games/keep.vmdMap 1.lrk"));
    }

    void savedAs24BitBmpAndLoadedBack() {
        StoreFixture fx;
        const QString scenario = fx.path(QStringLiteral("keep.vmd"));
        const QImage image = painted(5, 3);
        QVERIFY(MapImage::save(scenario, QStringLiteral("Map 1"), image).ok());

        const QByteArray bytes = readAll(fx.path(QStringLiteral("keep.vmdMap 1.lrk")));
        // 5 pixels × 3 bytes = 15, padded to 16. Three rows give 48 bytes, plus 54 bytes of
        // headers makes 102.
        const int rowBytes = 16; // 5 pixels of 3 bytes, padded to 4
        QVERIFY(bytes.startsWith("BM"));
        QCOMPARE(le32(bytes, 2), quint32(54 + 3 * rowBytes)); // file size
        QCOMPARE(le32(bytes, 10), quint32(54));               // pixel offset
        QCOMPARE(le32(bytes, 14), quint32(40));               // info header size
        // Width 5, then a positive height of 3, which means the rows are stored bottom up.
        QCOMPARE(le32(bytes, 18), quint32(5));
        QCOMPARE(le32(bytes, 22), quint32(3));
        QCOMPARE(le16(bytes, 28), quint16(24)); // bits per pixel
        QCOMPARE(le32(bytes, 30), quint32(0));  // no compression
        QCOMPARE(bytes.size(), 54 + 3 * rowBytes);
        // Bottom row first, blue green red.
        const QRgb bottomLeft = image.pixel(0, 2);
        QCOMPARE(uchar(bytes[54]), uchar(qBlue(bottomLeft)));
        QCOMPARE(uchar(bytes[55]), uchar(qGreen(bottomLeft)));
        QCOMPARE(uchar(bytes[56]), uchar(qRed(bottomLeft)));

        const QImage back = MapImage::load(scenario, QStringLiteral("Map 1"));
        QCOMPARE(back.size(), image.size());
        // 24 bits keep every 8-bit channel of an RGB32 picture, so after conversion the loaded
        // picture is equal to the saved one.
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32), image);
    }

    void indexedPicturesAreWrittenAs24Bit() {
        StoreFixture fx;
        const QString scenario = fx.path(QStringLiteral("keep.vmd"));
        // A 1-bit picture must still be stored at 24 bits per pixel.
        QImage mono(8, 2, QImage::Format_Mono);
        mono.fill(1);
        QVERIFY(MapImage::save(scenario, QStringLiteral("M"), mono).ok());
        QCOMPARE(le16(readAll(MapImage::path(scenario, QStringLiteral("M"))), 28), quint16(24));
    }

    void missingOrUnreadableGivesANullImage() {
        StoreFixture fx;
        const QString scenario = fx.path(QStringLiteral("keep.vmd"));
        QVERIFY(MapImage::load(scenario, QStringLiteral("never saved")).isNull());
        // A file that starts like a BMP but holds no picture also loads as a null image.
        writeAll(MapImage::path(scenario, QStringLiteral("junk")), "BM not a picture");
        QVERIFY(MapImage::load(scenario, QStringLiteral("junk")).isNull());
    }

    void otherFormatsLoadToo() {
        StoreFixture fx;
        const QString scenario = fx.path(QStringLiteral("keep.vmd"));
        // A PNG saved under the picture file's name loads as well.
        QVERIFY(painted(4, 4).save(MapImage::path(scenario, QStringLiteral("png")), "PNG"));
        QCOMPARE(
            MapImage::load(scenario, QStringLiteral("png")).convertToFormat(QImage::Format_RGB32),
            painted(4, 4));
    }

    void failuresNameTheFileAndKeepTheOldPicture() {
        StoreFixture fx;
        const QString folder = fx.path(QStringLiteral("shared"));
        QVERIFY(QDir().mkpath(folder));
        const QString scenario = QDir(folder).filePath(QStringLiteral("keep.vmd"));
        const QString picture = MapImage::path(scenario, QStringLiteral("Map 1"));
        QVERIFY(MapImage::save(scenario, QStringLiteral("Map 1"), painted(3, 3)).ok());
        const QByteArray before = readAll(picture);
        // Skipped unless running as root. The folder becomes sticky and world-writable, and the
        // folder and picture belong to another user.
        if (!traps::makeForeignFolder(folder, {picture}))
            QSKIP("Only root can give the folder to another user.");

        StoreResult r;
        {
            traps::PermissionsBind bind; // the new picture is written, the rename refused
            r = MapImage::save(scenario, QStringLiteral("Map 1"), painted(6, 6));
        }
        QCOMPARE(r.code, StoreResult::Code::CannotWrite);
        QVERIFY(r.message.contains(QStringLiteral("keep.vmdMap 1.lrk")));
        // The failed save keeps the old bytes, and the folder still holds only the one picture
        // file: the refused new picture is not left beside it.
        QCOMPARE(readAll(picture), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(picture).fileName()});

        // A missing folder also gives CannotWrite. The result names the picture file, and the
        // message carries the system text for ENOENT.
        const QString nowhere = fx.path(QStringLiteral("no such folder/keep.vmd"));
        const StoreResult missing = MapImage::save(nowhere, QStringLiteral("Map 1"), painted(2, 2));
        QCOMPARE(missing.code, StoreResult::Code::CannotWrite);
        QCOMPARE(missing.file, MapImage::path(nowhere, QStringLiteral("Map 1")));
        QVERIFY(missing.message.contains(qt_error_string(ENOENT)));
    }

    void titlesThatCannotNameAFile_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("usable");
        QTest::newRow("plain") << QStringLiteral("Map 1") << true;
        QTest::newRow("accents and punctuation") << QStringLiteral("Caf\u00e9, \u20ac 2!") << true;
        QTest::newRow("empty: keep.vmd.lrk") << QString() << true;
        QTest::newRow("tab") << QStringLiteral("a\tb") << true;
        QTest::newRow("line break") << QStringLiteral("a\r\nb") << true;
        QTest::newRow("other control characters") << QStringLiteral("\x01\x1f\x7f") << true;
        QTest::newRow("dots") << QStringLiteral("..") << true;
        QTest::newRow("slash") << QStringLiteral("up/down") << false;
        QTest::newRow("NUL") << QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b") << false;
        QTest::newRow("too long") << QString(300, u'm') << false;
        // "keep.vmd" and ".lrk" take 12 of the 255 bytes a name may have.
        QTest::newRow("longest") << QString(243, u'm') << true;
        QTest::newRow("one byte more") << QString(244, u'm') << false;
        // At two bytes per é, 121 × 2 + 1 = 243 bytes fits, while 122 × 2 = 244 is one byte too
        // many.
        QTest::newRow("longest in two-byte letters") << QString(121, u'\u00e9') + u'm' << true;
        QTest::newRow("two-byte letters, one byte more") << QString(122, u'\u00e9') << false;
    }
    void titlesThatCannotNameAFile() {
        QFETCH(QString, title);
        QFETCH(bool, usable);
        StoreFixture fx;
        const QString scenario = fx.path(QStringLiteral("keep.vmd"));
        const QString problem = MapImage::titleProblem(scenario, title);
        // An empty problem text means the title is usable.
        QCOMPARE(problem.isEmpty(), usable);
        if (usable) {
            // Each accepted title must really save, so titleProblem and the real file name agree.
            QVERIFY(MapImage::save(scenario, title, painted(1, 1)).ok());
            QVERIFY(QFile::exists(fx.path(QStringLiteral("keep.vmd") + title + ".lrk")));
        } else {
            // A refused title gets one of exactly two messages: one for slashes and control
            // characters, one for length.
            QVERIFY(problem == QStringLiteral("A map title cannot hold a slash or a control "
                                              "character.") ||
                    problem == QStringLiteral("The map title is too long to name its picture "
                                              "file."));
        }
    }
};
VELLUM_TEST(MapImageTest);

#include "tst_mapimage.moc"
