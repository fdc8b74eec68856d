#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>

class QPlainTextEdit;

namespace vellum {

class SpellSession;

inline const QString kNeedWordText =
    QStringLiteral("You need to have Microsoft Word for Windows for this option to work");
inline const QString kNothingMisspeltText = QStringLiteral("No misspelt words were found.");
inline const QString kCheckCompleteText = QStringLiteral("The spelling check is complete.");
inline const QString kSpellingTitle = QStringLiteral("Spelling");

// What every "Spell Check" button does: when spelling works, each box in
// turn gets its checked text; otherwise the "Sorry" message, once.
void spellCheckBoxes(std::initializer_list<QPlainTextEdit*> boxes);
// The same for one text: the checked text, or the "Sorry" message and
// nothing.
std::optional<QString> spellCheckBox(const QString& text);

// One check of texts taken one after the other, whoever answers the words
// (the spelling window or a test's script): the run's engine, loaded on
// first use (the "Sorry" message when no dictionary loads); one message when
// nothing is misspelt and one when the check has run to the end. Closing
// early keeps the changes made so far and ends the whole check.
QStringList spellCheckTexts(const QStringList& texts,
                            const std::function<void(SpellSession&)>& answer);

// The spelling window, modal over the main window, over texts in turn.
QStringList runSpellingDialog(const QStringList& texts);

} // namespace vellum
