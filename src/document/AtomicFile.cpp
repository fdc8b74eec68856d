#include "document/AtomicFile.h"

#include "document/FileSystem.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vellum {

namespace {

constexpr int kTwinTries = 100;
constexpr qsizetype kSuffix = 7; // "." and six random letters

// Creates the temporary twin of `target` in its folder: the name followed by
// a random suffix, the name shortened when both would not fit in one file
// name, so that a scenario whose name is as long as the folder allows can
// still be replaced atomically. Returns its descriptor, or -1 with errno set.
int createTwin(const QByteArray& target, QByteArray& twin) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : target.left(slash + 1);
    QByteArray name = target.mid(slash + 1);
    const qsizetype room =
        FileSystem::longestName(QFile::decodeName(folder.isEmpty() ? "." : folder)) - kSuffix;
    if (name.size() > room && room > 0)
        name.truncate(room);
    for (int attempt = 0; attempt < kTwinTries; ++attempt) {
        twin = folder + name + '.';
        for (qsizetype i = 1; i < kSuffix; ++i)
            twin.append(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
        const int fd = ::open(twin.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

QString folderOf(const QByteArray& target) {
    return QFileInfo(QFile::decodeName(target)).absolutePath();
}

} // namespace

AtomicFile::AtomicFile(const QString& path, Fallback fallback)
    : m_path(path), m_fallback(fallback) {}

AtomicFile::~AtomicFile() {
    discard();
}

void AtomicFile::discard() {
    m_out.close();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_twin.isEmpty())
        ::unlink(m_twin.constData());
    m_twin.clear();
}

StoreResult AtomicFile::fail(const QString& reason) {
    discard();
    return StoreResult::cannotWrite(m_path, reason);
}

StoreResult AtomicFile::open() {
    m_target = QFile::encodeName(FileSystem::followLinks(m_path));
    struct stat old {};
    const bool exists = ::stat(m_target.constData(), &old) == 0;
    // A file its owner made read-only is not replaced behind their back.
    if (exists && ::faccessat(AT_FDCWD, m_target.constData(), W_OK, AT_EACCESS) != 0)
        return fail(FileSystem::reason(errno));
    m_fd = createTwin(m_target, m_twin);
    if (m_fd >= 0) {
        if (exists)
            ::fchmod(m_fd, old.st_mode & 07777); // the new file keeps the old one's permissions
    } else {
        const int error = errno;
        m_twin.clear();
        if (m_fallback != Fallback::InPlace)
            return fail(FileSystem::reason(error));
        // No file can be made in the folder (it may still let its files be
        // rewritten): the caller has put the whole new content in trash.bak,
        // so the old file is written in place, no longer atomically. What
        // fails here is reported with the in-place reason.
        m_fd = ::open(m_target.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0)
            return fail(FileSystem::reason(errno));
        m_inPlace = true;
    }
    m_out.adopt(m_fd);
    return StoreResult::success();
}

StoreResult AtomicFile::commit() {
    if (m_fd < 0)
        return fail(FileSystem::reason(EBADF));
    if (!m_out.flush())
        return fail(m_out.errorString());
    const qint64 size = m_out.written();
    m_out.close();
    // Written in place over a longer old file: the rest of it goes.
    if (m_inPlace && ::ftruncate(m_fd, off_t(size)) != 0)
        return fail(FileSystem::reason(errno));
    if (::fdatasync(m_fd) != 0)
        return fail(FileSystem::reason(errno));
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return fail(FileSystem::reason(errno));
    if (m_inPlace)
        return StoreResult::success();
    if (::rename(m_twin.constData(), m_target.constData()) != 0)
        return fail(FileSystem::reason(errno));
    m_twin.clear();
    FileSystem::syncFolder(folderOf(m_target));
    return StoreResult::success();
}

} // namespace vellum
