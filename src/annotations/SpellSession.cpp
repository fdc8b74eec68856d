/*
 * Steps through word spans found once in the original text, stopping at each one the engine calls
 * misspelt, and edits m_text in place as the user answers. The spans stay in original-text
 * positions, and m_shift adds up the length change of every replacement so spanAt can place later
 * words in the edited text. This works only because words are visited strictly forward. m_verdicts
 * caches engine answers per word string. m_changeAll maps a word to its replacement, so later
 * copies are replaced while advancing instead of being shown.
 */
#include "annotations/SpellSession.h"

#include "annotations/SpellEngine.h"

namespace vellum {

SpellSession::SpellSession(const QString& text, SpellEngine& engine)
    : m_text(text), m_engine(engine), m_words(SpellWords::find(text)) {
    advanceFrom(0);
    // Recorded after the first scan; later answers never clear it.
    m_foundAny = hasWord();
}

WordSpan SpellSession::spanAt(qsizetype index) const {
    const WordSpan original = m_words.at(index);
    // If "colr" was changed to "colour" earlier, m_shift is 2, so a word stored at 20 is read at
    // 22.
    return {original.start + m_shift, original.length};
}

WordSpan SpellSession::wordSpan() const {
    return hasWord() ? spanAt(m_current) : WordSpan{};
}

QString SpellSession::word() const {
    const WordSpan span = wordSpan();
    return m_text.mid(span.start, span.length);
}

QStringList SpellSession::suggestions() const {
    return hasWord() ? m_engine.suggestions(word()) : QStringList{};
}

QString SpellSession::sentence() const {
    const WordSpan s = SpellWords::sentenceAround(m_text, wordSpan());
    return m_text.mid(s.start, s.length);
}

WordSpan SpellSession::wordInSentence() const {
    const WordSpan word = wordSpan();
    const WordSpan s = SpellWords::sentenceAround(m_text, word);
    return {word.start - s.start, word.length};
}

bool SpellSession::misspelt(const QString& word) {
    auto it = m_verdicts.constFind(word);
    if (it == m_verdicts.constEnd())
        it = m_verdicts.insert(word, !m_engine.isCorrect(word));
    return it.value();
}

void SpellSession::advanceFrom(qsizetype index) {
    m_current = -1;
    for (; index < m_words.size(); ++index) {
        const WordSpan span = spanAt(index);
        const QString word = m_text.mid(span.start, span.length);
        if (!misspelt(word))
            continue;
        m_current = index;
        // m_current is set first because replaceCurrent reads the span at m_current. A word with a
        // Change All entry is replaced and the scan goes on, so the user never sees it.
        if (const auto change = m_changeAll.constFind(word); change != m_changeAll.constEnd()) {
            replaceCurrent(change.value());
            continue;
        }
        return;
    }
    m_current = -1;
}

// Records have no escape for a double quote, so a replacement stores an
// apostrophe instead, as a typed one would.
void SpellSession::replaceCurrent(QString replacement) {
    replacement.replace(QLatin1Char('"'), QLatin1Char('\''));
    const WordSpan span = spanAt(m_current);
    m_text.replace(span.start, span.length, replacement);
    // Replacing a 4-character span with 6 characters adds 2 to the shift.
    m_shift += replacement.size() - span.length;
}

bool SpellSession::apply(const SpellAction& action) {
    // With no word waiting, every action does nothing and reports success.
    if (!hasWord())
        return true;
    // Taken before any replacement, so Change All is keyed on the misspelt form.
    const QString current = word();
    bool written = true;
    switch (action.kind) {
    case SpellAction::Kind::Close:
        m_closed = true;
        m_current = -1;
        // Close returns before advancing, so no further word is looked up.
        return true;
    case SpellAction::Kind::Change:
        replaceCurrent(action.replacement);
        break;
    case SpellAction::Kind::ChangeAll:
        m_changeAll.insert(current, action.replacement);
        replaceCurrent(action.replacement);
        break;
    case SpellAction::Kind::Ignore:
        break;
    case SpellAction::Kind::IgnoreAll:
        m_engine.ignoreAll(current);
        // Dropping the misspelt verdicts makes later copies of related forms get asked about
        // again.
        forgetMisspelt();
        break;
    case SpellAction::Kind::AddToDictionary:
        written = m_engine.addToPersonal(current);
        forgetMisspelt();
        break;
    }
    // Scanning restarts after the current word, so a replacement is never checked itself.
    advanceFrom(m_current + 1);
    return written;
}

// An accepted word may make other forms of it correct (its capitalised
// form); words found correct stay correct.
void SpellSession::forgetMisspelt() {
    // A true value means misspelt; only those verdicts are dropped.
    m_verdicts.removeIf([](const QHash<QString, bool>::iterator& it) { return it.value(); });
}

void SpellSession::recheck() {
    m_verdicts.clear();
    // The scan restarts at the current word itself, which is skipped if the new language accepts
    // it.
    if (hasWord())
        advanceFrom(m_current);
}

} // namespace vellum
