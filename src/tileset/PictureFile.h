#pragma once

#include <QImage>
#include <QString>

class QIODevice;

namespace tileset {

// Pictures whose decoded pixels would take more than this are refused
// before they are decoded, so a small file cannot exhaust the memory.
inline constexpr int DecodeLimitMegabytes = 256;

// A picture read from a file, or why it could not be.
struct PictureRead {
    enum class Failure { None, Unreadable, TooLarge };

    QImage image;
    Failure failure = Failure::None;
    QString reason; // the loader's explanation when unreadable
    QSize size;     // the size the file declares, when known

    bool ok() const { return failure == Failure::None; }
};

// Loads a picture in any format the image loader knows; the extension is not
// looked at.
PictureRead readPicture(const QString& path);
PictureRead readPicture(QIODevice* device);

// Writes an uncompressed 24-bit Windows bitmap (bottom-up rows), which keeps
// every colour exactly, pure magenta included.
struct BitmapWrite {
    bool ok = false;
    QString reason; // why it failed
};
BitmapWrite writeBitmap(const QImage& image, QIODevice* device);
// The whole file is written to a temporary file beside the target and then
// renamed over it: a failed write leaves an existing file as it was.
BitmapWrite writeBitmap(const QImage& image, const QString& path);

} // namespace tileset
