/*
 * Writes a file through a raw POSIX descriptor behind the QIODevice interface. Small writes
 * collect in a pending buffer, and writes of a piece or more bypass it. Either openFile or adopt
 * must come before any write. The first failure's errno text becomes errorString() and turns every
 * later write and flush into a failure. finish() writes what is pending, closes only a descriptor
 * this object opened itself, and reports whether anything failed.
 */
#include "document/FileOutput.h"

#include "document/FileSystem.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vellum {

namespace {

// The buffer limit: 64 KiB, so 65536 bytes.
constexpr qsizetype kPiece = 64 * 1024;

} // namespace

FileOutput::~FileOutput() {
    close();
}

bool FileOutput::openFile(const QString& path, Mode mode) {
    // Append keeps existing bytes and adds at the end, while Truncate empties the file first.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Append ? O_APPEND : O_TRUNC);
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0666);
    if (fd < 0) {
        setErrorString(FileSystem::reason(errno));
        return false;
    }
    // adopt() clears m_owned, so ownership must be set after it.
    adopt(fd);
    m_owned = true;
    return true;
}

bool FileOutput::adopt(int fd) {
    m_fd = fd;
    m_owned = false;
    m_failed = false;
    m_written = 0;
    m_pending.clear();
    setErrorString({});
    // Unbuffered keeps QIODevice from adding its own buffer on top of m_pending.
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool FileOutput::failed(int error) {
    // Only the first reason is kept, so a later close error cannot hide the disk-full error that
    // caused it.
    if (!m_failed)
        setErrorString(FileSystem::reason(error));
    m_failed = true;
    return false;
}

bool FileOutput::writeAll(const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(size));
        // A write interrupted by a signal before writing anything is retried with the same bytes.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(errno);
        // A zero-byte write would loop forever, so it is reported as an I/O error.
        if (n == 0)
            return failed(EIO);
        data += n;
        size -= n;
    }
    return true;
}

qint64 FileOutput::writeData(const char* data, qint64 size) {
    if (m_failed || m_fd < 0)
        return -1;
    // Pending bytes go out first so the file keeps the call order. With 60 KiB pending and a 10
    // KiB write, 70 > 64 flushes the 60 KiB and then buffers the 10 KiB.
    if (m_pending.size() + size > kPiece && !flush())
        return -1;
    if (size >= kPiece) {
        if (!writeAll(data, size))
            return -1;
    } else {
        m_pending.append(data, size);
    }
    // Bytes still pending are counted, so written() can exceed what is on disk.
    m_written += size;
    return size;
}

bool FileOutput::flush() {
    if (m_failed || m_fd < 0)
        return false;
    const bool ok = writeAll(m_pending.constData(), m_pending.size());
    // The buffer is emptied even on failure, because nothing more will be written after a failure.
    m_pending.resize(0);
    return ok;
}

bool FileOutput::finish() {
    bool ok = flush();
    if (m_owned && m_fd >= 0) {
        // A close error only replaces the result when everything before it succeeded.
        if (::close(m_fd) != 0 && ok)
            ok = failed(errno);
        m_fd = -1;
    }
    QIODevice::close();
    return ok && !m_failed;
}

void FileOutput::close() {
    if (isOpen() || m_fd >= 0)
        finish();
}

} // namespace vellum
