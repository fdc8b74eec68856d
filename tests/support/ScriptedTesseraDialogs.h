#pragma once

#include "tessera/Dialogs.h"

#include <QList>
#include <QQueue>

// tessera's dialogs for tests: records every call and answers file dialogs
// from a queue (an empty queue cancels). Installed while it lives.
class ScriptedTesseraDialogs : public tessera::Dialogs {
public:
    ScriptedTesseraDialogs();
    ~ScriptedTesseraDialogs() override;

    QList<tessera::MessageRequest> messages;
    QList<tessera::FileRequest> opens;
    QList<tessera::FileRequest> saves;
    QQueue<std::optional<QString>> fileAnswers;

    void message(const tessera::MessageRequest& request) override;
    std::optional<QString> openFileName(const tessera::FileRequest& request) override;
    std::optional<QString> saveFileName(const tessera::FileRequest& request) override;

private:
    std::optional<QString> nextAnswer();
};
