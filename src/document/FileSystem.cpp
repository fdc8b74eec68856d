/*
 * Provides small POSIX helpers for storage code: errno text, folder fsync, symlink resolution,
 * file identity and the name-length limit. sameFile compares device and inode when both paths
 * exist. When neither exists it compares a normalized folder-plus-name built by absoluteName,
 * which itself relies on followLinks.
 */
#include "document/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vellum::FileSystem {

namespace {

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// Folder (links and "." resolved) and name of a path whose file may not exist.
QString absoluteName(const QString& path) {
    const QFileInfo info(followLinks(path));
    // canonicalFilePath is empty when the folder does not exist, so the cleaned absolute path is
    // used instead.
    QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(info.absolutePath());
    return folder + QLatin1Char('/') + info.fileName();
}

} // namespace

QString reason(int error) {
    // qt_error_string gives the platform's message for the errno value.
    return qt_error_string(error);
}

void syncFolder(const QString& folder) {
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failures to open or fsync are ignored.
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

QString followLinks(const QString& path) {
    QFileInfo info(path);
    // The cap of 40 hops stops a link cycle from looping forever.
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) {
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty())
            return canonical;
        // A dangling link has no canonical path, so its stated target is followed one hop.
        info = QFileInfo(info.symLinkTarget()); // a link to a file not made yet
    }
    return info.filePath();
}

bool sameFile(const QString& a, const QString& b) {
    struct stat first {
    }, second{};
    const bool hasFirst = ::stat(encoded(a).constData(), &first) == 0;
    const bool hasSecond = ::stat(encoded(b).constData(), &second) == 0;
    // Two paths name the same file exactly when device and inode match, which covers hard links
    // too.
    if (hasFirst && hasSecond)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    // A path that exists and one that does not cannot be the same file.
    if (hasFirst || hasSecond)
        return false;
    return absoluteName(a) == absoluteName(b);
}

qsizetype longestName(const QString& folder) {
    // An empty folder is asked about as the current directory.
    const long most = ::pathconf(
        encoded(folder.isEmpty() ? QStringLiteral(".") : folder).constData(), _PC_NAME_MAX);
#if defined(NAME_MAX)
    // pathconf returns -1 when there is no limit or on error, so the compile-time limit is used.
    return most > 0 ? qsizetype(most) : qsizetype(NAME_MAX);
#else
    return most > 0 ? qsizetype(most) : 255;
#endif
}

} // namespace vellum::FileSystem
