#pragma once

#include "annotations/SpellAction.h"
#include "annotations/SpellWords.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace vellum {

class SpellEngine;

// One spelling check of one text: which misspelt word comes next and what
// the user's answers do to the text. Everything but the words the user
// changes is kept as it was, line breaks included.
class SpellSession {
public:
    // Stops at the first misspelt word, if any.
    SpellSession(const QString& text, SpellEngine& engine);

    // A misspelt word waits for an answer (false once the text is done or
    // the user closed the check).
    bool hasWord() const { return m_current >= 0; }
    bool closed() const { return m_closed; }
    // False when nothing in the text was misspelt.
    bool foundAny() const { return m_foundAny; }

    QString word() const;
    WordSpan wordSpan() const;
    QStringList suggestions() const;
    // The sentence the word stands in, and where the word is in it.
    QString sentence() const;
    WordSpan wordInSentence() const;

    // Answers the current word and moves to the next misspelt one. False
    // only when "Add to Dictionary" could not write the personal word list.
    bool apply(const SpellAction& action);
    // The engine changed its language: looks again from the current word.
    void recheck();

    const QString& text() const { return m_text; }
    SpellEngine& engine() const { return m_engine; }

private:
    bool misspelt(const QString& word);
    WordSpan spanAt(qsizetype index) const;
    void replaceCurrent(QString replacement);
    void advanceFrom(qsizetype index);
    void forgetMisspelt();

    QString m_text;
    SpellEngine& m_engine;
    QList<WordSpan> m_words; // in the text as it was given
    qsizetype m_shift = 0;   // how far changes so far moved the words not yet reached
    qsizetype m_current = -1;
    bool m_closed = false;
    bool m_foundAny = false;
    QHash<QString, QString> m_changeAll;
    QHash<QString, bool> m_verdicts; // words already looked up in this text
};

} // namespace vellum
