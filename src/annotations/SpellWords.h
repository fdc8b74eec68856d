#pragma once

#include <QList>
#include <QStringView>

namespace vellum {

// Where a word stands in a text.
struct WordSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype end() const { return start + length; }
    bool operator==(const WordSpan&) const = default;
};

// The words of a text worth checking, found on Unicode word boundaries (so
// an apostrophe inside a word stays part of it). Numbers and words with a
// digit in them are left out.
class SpellWords {
public:
    static QList<WordSpan> find(QStringView text);
    // The sentence around a span: its start and length in the text, at most
    // about `reach` characters either side of the word.
    static WordSpan sentenceAround(QStringView text, WordSpan word, qsizetype reach = 150);
};

} // namespace vellum
