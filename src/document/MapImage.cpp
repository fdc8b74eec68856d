#include "document/MapImage.h"

#include "document/BitmapFile.h"
#include "document/FileSystem.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <climits>

namespace vellum {

namespace {

#if defined(PATH_MAX)
constexpr qsizetype kLongestPath = PATH_MAX - 1;
#else
constexpr qsizetype kLongestPath = 4095;
#endif

} // namespace

QString MapImage::path(const QString& scenarioPath, const QString& title) {
    return scenarioPath + title + QStringLiteral(".lrk");
}

StoreResult MapImage::save(const QString& scenarioPath, const QString& title, const QImage& image) {
    return BitmapFile::save(image, path(scenarioPath, title));
}

QImage MapImage::load(const QString& scenarioPath, const QString& title) {
    QImageReader reader(path(scenarioPath, title));
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// Every title that can name a file is accepted: an empty one ("keep.vmd.lrk"),
// tabs and other control characters. A slash would name a folder and a NUL
// ends a name, and a name too long for the file system cannot be made.
QString MapImage::titleProblem(const QString& scenarioPath, const QString& title) {
    if (title.contains(u'/') || title.contains(QChar(u'\0')))
        return QStringLiteral("A map title cannot hold a slash or a control character.");
    const QFileInfo file(path(scenarioPath, title));
    if (QFile::encodeName(file.fileName()).size() > FileSystem::longestName(file.absolutePath()) ||
        QFile::encodeName(file.absoluteFilePath()).size() > kLongestPath)
        return QStringLiteral("The map title is too long to name its picture file.");
    return {};
}

} // namespace vellum
