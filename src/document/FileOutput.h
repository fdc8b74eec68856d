#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace vellum {

// A file written through POSIX calls, collected in 64 KB pieces. Every
// write is checked and a failure keeps the system's reason: QFile says
// "Unknown error" when a full disk cuts a write short. Once a write has
// failed every later one fails too.
class FileOutput : public QIODevice {
public:
    enum class Mode { Truncate, Append };

    FileOutput() = default;
    ~FileOutput() override;

    // Opens (creating it, 0666 less the umask) the file at `path`.
    bool openFile(const QString& path, Mode mode);
    // Writes to a descriptor opened by the caller, who keeps it.
    bool adopt(int fd);

    // Writes what is collected; false (with errorString()) on failure.
    bool flush();
    // flush(), then closes the file it opened; false on any failure.
    bool finish();
    void close() override;
    // Bytes handed over so far.
    qint64 written() const { return m_written; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool writeAll(const char* data, qint64 size);
    bool failed(int error);

    int m_fd = -1;
    bool m_owned = false;
    bool m_failed = false;
    QByteArray m_pending;
    qint64 m_written = 0;
};

} // namespace vellum
