#pragma once

#include "document/FileOutput.h"
#include "document/StoreResult.h"

#include <QByteArray>
#include <QString>

namespace vellum {

// A file that replaces an existing one: written completely under a temporary
// name in the same folder, synced, renamed over the old one only when every
// byte got there, and the folder synced after the rename. An interruption
// leaves the old file or the new one, whole, and a finished commit survives
// a power cut. Symbolic links are followed: the file they lead to is
// replaced. An uncommitted temporary file is removed with the object.
class AtomicFile {
public:
    enum class Fallback {
        None,
        // When no file can be created beside the old one (a folder whose
        // files may be rewritten but where no file may be made), write the
        // old file in place. Only for callers that keep the whole new content
        // elsewhere first (trash.bak), since an interruption then leaves the
        // file incomplete.
        InPlace,
    };

    explicit AtomicFile(const QString& path, Fallback fallback = Fallback::None);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    StoreResult open();
    QIODevice* device() { return &m_out; }
    // True after open() when the old file is being written in place.
    bool inPlace() const { return m_inPlace; }
    // Checks every write, syncs, renames, syncs the folder; on failure the old
    // file stays (unless written in place) and the message gives the system's reason.
    StoreResult commit();

private:
    StoreResult fail(const QString& reason);
    void discard();

    QString m_path; // as given; messages name it
    Fallback m_fallback;
    QByteArray m_target; // the file replaced, links followed
    QByteArray m_twin;   // the temporary file, empty when there is none
    int m_fd = -1;
    bool m_inPlace = false;
    FileOutput m_out;
};

} // namespace vellum
