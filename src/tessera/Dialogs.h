#pragma once

#include <QString>
#include <optional>

namespace tessera {

// A message box with one OK button.
struct MessageRequest {
    QString text;
    QString title;
    bool warning = false; // a warning icon, for failures
};

// A file dialog; the filter is in the "Description|pattern|..." form.
struct FileRequest {
    QString filter;
    QString fileName;
    bool confirmOverwrite = false;
};

// Every modal interaction of tessera goes through this interface, so that
// tests can answer it. The window never calls a Qt dialog directly.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void message(const MessageRequest& request) = 0;
    // The chosen path, nothing when cancelled.
    virtual std::optional<QString> openFileName(const FileRequest& request) = 0;
    virtual std::optional<QString> saveFileName(const FileRequest& request) = 0;
};

Dialogs& dialogs();
// Installs another implementation (tests); nullptr restores the real one.
void setDialogs(Dialogs* implementation);

} // namespace tessera
