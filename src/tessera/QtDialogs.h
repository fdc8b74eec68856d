#pragma once

#include "tessera/Dialogs.h"

#include <QStringList>

namespace tessera {

// The real dialogs: QMessageBox and QFileDialog.
class QtDialogs : public Dialogs {
public:
    void message(const MessageRequest& request) override;
    std::optional<QString> openFileName(const FileRequest& request) override;
    std::optional<QString> saveFileName(const FileRequest& request) override;

    // "Description|pattern|..." to Qt's name filters. "*.*" lists every
    // file, those without an extension too.
    static QStringList nameFilters(const QString& filter);
};

} // namespace tessera
