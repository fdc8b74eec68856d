#pragma once

#include "document/WorkingFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

// One folder for the whole run: the scenario file every input is written to,
// and the working files beside it. In memory (/dev/shm) where there is one,
// so that the syncs of every rewrite cost nothing.
class FuzzFolder {
public:
    FuzzFolder() : m_dir(base() + QStringLiteral("/vellum-fuzz-XXXXXX")) {
        if (!m_dir.isValid())
            std::abort();
        vellum::WorkingFiles::setFolder(m_dir.path());
    }
    QString scenario() const { return QDir(m_dir.path()).filePath(QStringLiteral("fuzz.vmd")); }

    static void write(const QString& path, const uint8_t* data, size_t size) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    static QString base() {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    }
    QTemporaryDir m_dir;
};

// A broken promise of the storage: libFuzzer keeps the input that led here.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);    \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
