#pragma once

// Ways to make the file system really refuse what the storage asks of it.
// The tests run as root here and in CI, where permission bits stop nothing,
// so the first trap takes away, from this thread only, the capabilities that
// let root pass them; the others need no privilege.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace traps {

// While it lives, permission bits, sticky folders and file owners bind this
// thread as they bind an ordinary user. Without the capabilities (an ordinary
// user runs the tests) it does nothing: they bind already.
class PermissionsBind {
public:
    PermissionsBind() { m_dropped = setEffective(false); }
    ~PermissionsBind() {
        if (m_dropped)
            setEffective(true);
    }
    PermissionsBind(const PermissionsBind&) = delete;
    PermissionsBind& operator=(const PermissionsBind&) = delete;

private:
    static bool setEffective(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        if (syscall(SYS_capget, &header, data) != 0)
            return false;
        const __u32 bits =
            (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
        if (on)
            data[0].effective |= bits & data[0].permitted;
        else
            data[0].effective &= ~bits;
        return syscall(SYS_capset, &header, data) == 0;
    }
    bool m_dropped = false;
};

// While it lives, a write that would make any file larger than `bytes` fails
// with EFBIG ("File too large"), as a write to a full disk fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
};

// Gives `path` to the user "nobody". Only root can; false otherwise.
inline bool giveAway(const QString& path) {
    return ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
}

// A folder like /tmp: anyone may create files in it, but only a file's owner
// may replace or remove it. Folder and files belong to another user, so under
// PermissionsBind a new file can be written beside `file` but not renamed over
// it: an atomic replace fails at its last step. False when the folder cannot
// be given away (the tests do not run as root).
inline bool makeForeignFolder(const QString& folder, const QStringList& files) {
    QDir().mkpath(folder);
    bool ok = giveAway(folder) && ::chmod(QFile::encodeName(folder).constData(), 01777) == 0;
    for (const QString& file : files) {
        ok = ok && giveAway(file) && ::chmod(QFile::encodeName(file).constData(), 0666) == 0;
    }
    return ok;
}

// A folder whose files may be written but where no file may be created or
// removed (under PermissionsBind, or for an ordinary user). The folder's
// permissions come back when it goes.
class ClosedFolder {
public:
    explicit ClosedFolder(const QString& folder) : m_folder(QFile::encodeName(folder)) {
        ::chmod(m_folder.constData(), 0555);
    }
    ~ClosedFolder() { ::chmod(m_folder.constData(), 0755); }
    ClosedFolder(const ClosedFolder&) = delete;
    ClosedFolder& operator=(const ClosedFolder&) = delete;

private:
    QByteArray m_folder;
};

} // namespace traps
