/*
 * Exercises the picture-file layer: writeBitmap stores a tile-set image as an uncompressed 24-bit
 * bottom-up bitmap on a device or at a path, and readPicture loads a picture by its content rather
 * than its file name. Results carry a success flag, or a failure kind with a reason, and a read
 * reports the declared size even when it refuses the picture. The tests check the header bytes
 * field by field, that writing to a path replaces the whole file and leaves no other file, and
 * that a failed write leaves nothing behind.
 */
#include "TestImages.h"
#include "TestRegistry.h"
#include "TileSetFixtures.h"

#include "tileset/PictureFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace tileset;

namespace {
// Bitmap header fields are little-endian; these read one at a byte offset into the written data.
quint32 le32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 le16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
// QVERIFY inside this helper returns only from the helper, so a failed open is recorded but the
// calling test carries on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class PictureFileTest : public QObject {
    Q_OBJECT
private slots:
    void writesAnUncompressed24BitBitmap();
    void replacesAFileWhole();
    void failedWriteSaysWhyAndWritesNothing();
    void readsAnyFormatWhateverTheName_data();
    void readsAnyFormatWhateverTheName();
    void unreadableFileSaysWhy_data();
    void unreadableFileSaysWhy();
    void hugePictureIsRefusedBeforeDecoding_data();
    void hugePictureIsRefusedBeforeDecoding();
};

void PictureFileTest::writesAnUncompressed24BitBitmap() {
    const QImage tiles = paintedTileSet();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(writeBitmap(tiles, &buffer).ok);
    const QByteArray bytes = buffer.data();
    const int rowBytes = 272; // 90 pixels of 3 bytes, padded to 4
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    // The size field counts both headers (14 + 40 bytes) plus the padded rows: 54 + 272 * 240 =
    // 65334.
    QCOMPARE(le32(bytes, 2), quint32(54 + rowBytes * 240));
    QCOMPARE(bytes.size(), 54 + rowBytes * 240);
    QCOMPARE(le32(bytes, 10), 54u);  // pixels follow the two headers
    QCOMPARE(le32(bytes, 14), 40u);  // BITMAPINFOHEADER
    QCOMPARE(le32(bytes, 18), 90u);  // width
    QCOMPARE(le32(bytes, 22), 240u); // height, positive: bottom-up rows
    // Offset 28 holds the bits per pixel.
    QCOMPARE(le16(bytes, 28), quint16(24));
    QCOMPARE(le32(bytes, 30), 0u); // no compression
    // The first stored row is the bottom one; slot 8's cell ends at its
    // bottom-left with a magenta corner (stored blue, green, red).
    QCOMPARE(bytes.mid(54 + 29 * 3, 3), QByteArray("\xff\x00\xff", 3));
    // Decoding the bytes and converting to RGB32 checks every pixel, not only the sampled corner.
    const QImage back = QImage::fromData(bytes, "bmp").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(back, tiles);
}

void PictureFileTest::replacesAFileWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath("set.vts");
    // The old file is larger than the 65334-byte bitmap, so the exact size afterwards shows it was
    // truncated, not overwritten in place.
    writeFile(path, QByteArray(100000, 'x'));
    QVERIFY(writeBitmap(paintedTileSet(), path).ok);
    QCOMPARE(QFileInfo(path).size(), 54 + 272 * 240);
    QCOMPARE(readPicture(path).image.convertToFormat(QImage::Format_RGB32), paintedTileSet());
    // Only the target remains in the directory, so the write leaves no side file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"set.vts"});
}

void PictureFileTest::failedWriteSaysWhyAndWritesNothing() {
    QTemporaryDir dir;
    // The parent directory does not exist, so the file cannot be created.
    const QString path = dir.filePath("missing/set.vts");
    const BitmapWrite written = writeBitmap(paintedTileSet(), path);
    QVERIFY(!written.ok);
    QVERIFY(!written.reason.isEmpty());
    QVERIFY(!QFile::exists(path));
}

// Each row pairs a saved format with a name whose extension is misleading or absent, so only
// detection by content can read all four.
void PictureFileTest::readsAnyFormatWhateverTheName_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("name");
    QTest::newRow("bitmap") << "bmp"
                            << "set.vts";
    QTest::newRow("png under .vts") << "png"
                                    << "set.vts";
    QTest::newRow("png under .bmp") << "png"
                                    << "set.bmp";
    QTest::newRow("no extension") << "bmp"
                                  << "set";
}

void PictureFileTest::readsAnyFormatWhateverTheName() {
    QFETCH(QString, format);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // Giving the format explicitly makes save ignore the extension.
    QVERIFY(paintedTileSet().save(path, format.toLatin1()));
    const PictureRead read = readPicture(path);
    QVERIFY(read.ok());
    QCOMPARE(read.image.convertToFormat(QImage::Format_RGB32), paintedTileSet());
}

void PictureFileTest::unreadableFileSaysWhy_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not a picture") << QByteArray("just some text, no picture at all");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("bitmap without its pixels") << bitmapHeader({90, 240}, 24);
    // "-" marks the row where no file is written at all.
    QTest::newRow("missing file") << QByteArray("-");
}

void PictureFileTest::unreadableFileSaysWhy() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.vts");
    if (bytes != "-")
        writeFile(path, bytes);
    const PictureRead read = readPicture(path);
    // A missing file, an empty file, plain text and a header without pixels all count as
    // Unreadable.
    QCOMPARE(read.failure, PictureRead::Failure::Unreadable);
    QVERIFY(read.image.isNull());
    QVERIFY(!read.reason.isEmpty());
}

void PictureFileTest::hugePictureIsRefusedBeforeDecoding_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bits");
    // 16000 * 16000 * 3 is 768,000,000 bytes of pixels, and 9000 * 8000 at one byte each is
    // 72,000,000; both must be refused as TooLarge.
    QTest::newRow("16000 x 16000, 24 bits") << QSize(16000, 16000) << 24;
    QTest::newRow("9000 x 8000, 8 bits") << QSize(9000, 8000) << 8;
}

// The file is only a header: refusing it from the declared size means
// nothing was decoded or allocated.
void PictureFileTest::hugePictureIsRefusedBeforeDecoding() {
    QFETCH(QSize, size);
    QFETCH(int, bits);
    QByteArray bytes = bitmapHeader(size, bits);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const PictureRead read = readPicture(&buffer);
    QCOMPARE(read.failure, PictureRead::Failure::TooLarge);
    // The size is taken from the header, so the caller can report how large the refused picture
    // is.
    QCOMPARE(read.size, size);
    QVERIFY(read.image.isNull());
}

VELLUM_TEST(PictureFileTest);
#include "tst_picturefile.moc"
