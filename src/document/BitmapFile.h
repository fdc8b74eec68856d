#pragma once

#include "document/StoreResult.h"

#include <QImage>
#include <QString>

namespace vellum {

// A map picture (the map image file and the exported bitmap): the whole
// image as an uncompressed 24-bit Windows bitmap, replacing any file of that
// name atomically.
class BitmapFile {
public:
    static StoreResult save(const QImage& image, const QString& path);
};

} // namespace vellum
