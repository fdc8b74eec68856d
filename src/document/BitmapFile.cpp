#include "document/BitmapFile.h"

#include "document/AtomicFile.h"

#include <QtEndian>

#include <limits>

namespace vellum {

namespace {

constexpr qsizetype kHeaderBytes = 14 + 40; // file header, then the info header
constexpr qsizetype kChunkBytes = 4 * 1024 * 1024;

QByteArray header(const QImage& image, qint64 pixelBytes) {
    QByteArray bytes(kHeaderBytes, '\0');
    uchar* p = reinterpret_cast<uchar*>(bytes.data());
    p[0] = 'B';
    p[1] = 'M';
    qToLittleEndian<quint32>(quint32(kHeaderBytes + pixelBytes), p + 2);
    qToLittleEndian<quint32>(quint32(kHeaderBytes), p + 10);
    qToLittleEndian<quint32>(40, p + 14);
    qToLittleEndian<qint32>(image.width(), p + 18);
    qToLittleEndian<qint32>(image.height(), p + 22); // positive: rows bottom up
    qToLittleEndian<quint16>(1, p + 26);             // planes
    qToLittleEndian<quint16>(24, p + 28);            // bits per pixel; compression 0
    qToLittleEndian<quint32>(quint32(pixelBytes), p + 34);
    qToLittleEndian<qint32>(image.dotsPerMeterX(), p + 38);
    qToLittleEndian<qint32>(image.dotsPerMeterY(), p + 42);
    return bytes;
}

void packRow(const QRgb* from, int width, uchar* to) {
    for (int x = 0; x < width; ++x) {
        const QRgb pixel = from[x];
        *to++ = uchar(qBlue(pixel));
        *to++ = uchar(qGreen(pixel));
        *to++ = uchar(qRed(pixel));
    }
}

} // namespace

// Written by hand rather than through QImageWriter: rows are packed into
// large pieces and handed to the file in a few writes, which is several
// times faster on canvases of thousands of pixels a side.
StoreResult BitmapFile::save(const QImage& image, const QString& path) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const qint64 rowBytes = (qint64(rgb.width()) * 3 + 3) & ~qint64(3);
    const qint64 pixelBytes = rowBytes * rgb.height();
    if (rgb.isNull() || kHeaderBytes + pixelBytes > std::numeric_limits<quint32>::max())
        return StoreResult::cannotWrite(path,
                                        QStringLiteral("the picture is too large for a bitmap"));

    AtomicFile out(path);
    if (StoreResult r = out.open(); !r.ok())
        return r;
    QIODevice* device = out.device();
    const int rowsPerChunk = int(qMax<qint64>(1, kChunkBytes / rowBytes));
    QByteArray chunk = header(rgb, pixelBytes);
    for (int y = rgb.height() - 1; y >= 0;) {
        const int rows = qMin(rowsPerChunk, y + 1);
        const qsizetype at = chunk.size();
        chunk.resize(at + rows * rowBytes, '\0');
        uchar* to = reinterpret_cast<uchar*>(chunk.data()) + at;
        for (int i = 0; i < rows; ++i, --y, to += rowBytes)
            packRow(reinterpret_cast<const QRgb*>(rgb.constScanLine(y)), rgb.width(), to);
        if (device->write(chunk) != chunk.size())
            return StoreResult::cannotWrite(path, device->errorString());
        chunk.resize(0);
    }
    return out.commit();
}

} // namespace vellum
