/*
 * Records each tessera dialog request in a list per kind and answers open and save requests from
 * one shared queue, in call order. It installs itself as tessera's dialogs when built and removes
 * that when destroyed.
 */
#include "ScriptedTesseraDialogs.h"

ScriptedTesseraDialogs::ScriptedTesseraDialogs() {
    tessera::setDialogs(this);
}

ScriptedTesseraDialogs::~ScriptedTesseraDialogs() {
    tessera::setDialogs(nullptr);
}

void ScriptedTesseraDialogs::message(const tessera::MessageRequest& request) {
    messages.append(request);
}

std::optional<QString> ScriptedTesseraDialogs::openFileName(const tessera::FileRequest& request) {
    opens.append(request);
    return nextAnswer();
}

std::optional<QString> ScriptedTesseraDialogs::saveFileName(const tessera::FileRequest& request) {
    saves.append(request);
    return nextAnswer();
}

std::optional<QString> ScriptedTesseraDialogs::nextAnswer() {
    return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.dequeue();
}
