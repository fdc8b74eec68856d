/*
 * Stands in for the application's dialogs during tests: each request is appended to calls with its
 * kind and the fields that describe it, then answered from a queue the test fills beforehand. When
 * a queue is empty, a message returns the request's default button, file and colour choosers
 * return nullopt and the printer chooser returns false. callsOf, messageTexts and promptedWords
 * read back what was asked, in order of asking.
 */
#include "ScriptedDialogs.h"

#include "annotations/SpellCheck.h"
#include "annotations/SpellSession.h"

#include <QPrinter>
#include <QWidget>
#include <algorithm>

using namespace vellum;

namespace {
// Empty queue gives nullopt; a queued nullopt gives nullopt too, which scripts a cancelled dialog.
template <class T> std::optional<T> take(QQueue<std::optional<T>>& queue) {
    return queue.isEmpty() ? std::nullopt : queue.dequeue();
}
} // namespace

QList<ScriptedDialogs::Call> ScriptedDialogs::callsOf(Kind kind) const {
    QList<Call> result;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(result),
                 [kind](const Call& c) { return c.kind == kind; });
    return result;
}

QStringList ScriptedDialogs::messageTexts() const {
    QStringList texts;
    for (const Call& c : callsOf(Kind::Message))
        texts << c.message.text;
    return texts;
}

MsgResult ScriptedDialogs::message(const MessageRequest& request) {
    // The Call fields are set in order: kind, message, file request, colour, text, menu, position
    // and window.
    calls.append({Kind::Message, request, {}, {}, {}, nullptr, {}, nullptr});
    return messageAnswers.isEmpty() ? request.defaultButton : messageAnswers.dequeue();
}

std::optional<QString> ScriptedDialogs::openFileName(const FileRequest& request) {
    calls.append({Kind::OpenFile, {}, request, {}, {}, nullptr, {}, nullptr});
    return take(fileAnswers);
}

std::optional<QString> ScriptedDialogs::saveFileName(const FileRequest& request) {
    calls.append({Kind::SaveFile, {}, request, {}, {}, nullptr, {}, nullptr});
    return take(fileAnswers);
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor& initial) {
    calls.append({Kind::Color, {}, {}, initial, {}, nullptr, {}, nullptr});
    return take(colorAnswers);
}

// The copy count is recorded as text; a scripted answer sends printing to a PDF file with the
// answer's number of copies.
bool ScriptedDialogs::choosePrinter(QPrinter& printer) {
    calls.append(
        {Kind::Print, {}, {}, {}, QString::number(printer.copyCount()), nullptr, {}, nullptr});
    const std::optional<PrintAnswer> answer = take(printAnswers);
    if (!answer)
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer->outputFile);
    printer.setCopyCount(answer->copies);
    return true;
}

// Each text is recorded as its own call; a speller hook replaces checking entirely, otherwise the
// real check runs and every prompted word is recorded and answered from spellingActions, closing
// the session once they run out.
QStringList ScriptedDialogs::checkSpelling(const QStringList& texts) {
    for (const QString& text : texts)
        calls.append({Kind::Spelling, {}, {}, {}, text, nullptr, {}, nullptr});
    if (speller)
        return speller(texts);
    return spellCheckTexts(texts, [this](SpellSession& session) {
        while (session.hasWord()) {
            spellingPrompts.append({session.word(), session.sentence(), session.suggestions()});
            session.apply(spellingActions.isEmpty() ? SpellAction::close()
                                                    : spellingActions.dequeue());
        }
    });
}

QStringList ScriptedDialogs::promptedWords() const {
    QStringList words;
    for (const SpellPrompt& p : spellingPrompts)
        words << p.word;
    return words;
}

// The menu is not run; onPopup lets the test act as if the menu were open.
void ScriptedDialogs::popupMenu(QMenu* menu, const QPoint& globalPos) {
    calls.append({Kind::Popup, {}, {}, {}, {}, menu, globalPos, nullptr});
    if (onPopup)
        onPopup();
}

// Shown without blocking, so the test continues and can inspect or close the window.
void ScriptedDialogs::showModal(QWidget* window) {
    calls.append({Kind::Modal, {}, {}, {}, {}, nullptr, {}, window});
    window->show();
}
