/*
 * Reads pictures through QImageReader and writes them as BMP through QImageWriter. Both read
 * overloads go through read(), which sets the reader's allocation limit. It also refuses, before
 * decoding, any picture whose declared size would need more than DecodeLimitMegabytes at 4 bytes
 * per pixel. The path overload of writeBitmap wraps the device overload in a QSaveFile, so the
 * target changes only when commit succeeds.
 */
#include "tileset/PictureFile.h"

#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace tileset {

namespace {

constexpr qint64 BytesPerPixel = 4; // pictures are worked on as 32-bit pixels

bool exceedsDecodeLimit(QSize size) {
    // The product is worked in qint64 so width × height × 4 cannot overflow int, and an invalid
    // size (the reader could not tell) passes this check. Example: 8192 × 8192 × 4 = 268,435,456
    // bytes, exactly 256 MiB, which is not over the limit and so is not refused here.
    return size.isValid() && qint64(size.width()) * size.height() * BytesPerPixel >
                                 qint64(DecodeLimitMegabytes) * 1024 * 1024;
}

PictureRead read(QImageReader& reader) {
    PictureRead result;
    reader.setAllocationLimit(DecodeLimitMegabytes);
    result.size = reader.size();
    if (exceedsDecodeLimit(result.size)) {
        result.failure = PictureRead::Failure::TooLarge;
        return result;
    }
    if (!reader.read(&result.image)) {
        result.failure = PictureRead::Failure::Unreadable;
        result.reason = reader.errorString();
        // Reset so that a failed read never hands back a partly decoded image.
        result.image = QImage();
    }
    return result;
}

} // namespace

PictureRead readPicture(const QString& path) {
    QImageReader reader(path);
    // The content decides the format, whatever the name says.
    reader.setDecideFormatFromContent(true);
    return read(reader);
}

PictureRead readPicture(QIODevice* device) {
    QImageReader reader(device);
    return read(reader);
}

BitmapWrite writeBitmap(const QImage& image, QIODevice* device) {
    // The bitmap writer stores 32-bit pixels as 24-bit rows, uncompressed.
    QImageWriter writer(device, "bmp");
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return {false, writer.errorString()};
    return {true, {}};
}

BitmapWrite writeBitmap(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    BitmapWrite written = writeBitmap(image, &file);
    if (!written.ok) {
        // Discards the temporary file, so an existing target stays exactly as it was.
        file.cancelWriting();
        return written;
    }
    if (!file.commit())
        return {false, file.errorString()};
    return written;
}

} // namespace tileset
