/*
 * Splits text into word spans with Qt's word boundary finder, and finds the sentence around a word
 * with its sentence boundary finder. find keeps only segments that end a word and hold at least
 * one letter and no digit. Spaces, punctuation, numbers and tokens such as "A4" are never checked.
 * sentenceAround segments only a window reaching reach characters either side of the word, then
 * trims white space from both ends of the sentence.
 */
#include "annotations/SpellWords.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace vellum {

namespace {
bool hasDigit(QStringView word) {
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}
bool hasLetter(QStringView word) {
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
}
} // namespace

QList<WordSpan> SpellWords::find(QStringView text) {
    QList<WordSpan> words;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text.data(), int(text.size()));
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        const QStringView segment = text.mid(start, end - start);
        // In "Hi, 3rd", "Hi" is kept; ", " is not the end of a word, and "3rd" has a digit.
        if ((finder.boundaryReasons() & QTextBoundaryFinder::EndOfItem) && hasLetter(segment) &&
            !hasDigit(segment))
            words.append({start, end - start});
        start = end;
    }
    return words;
}

WordSpan SpellWords::sentenceAround(QStringView text, WordSpan word, qsizetype reach) {
    // Only a window of the text is segmented, so a long text costs no more.
    const qsizetype from = std::max<qsizetype>(0, word.start - reach);
    const qsizetype to = std::min<qsizetype>(text.size(), word.end() + reach);
    const QStringView window = text.mid(from, to - from);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, window.data(), int(window.size()));

    // Positions are relative to the window. The start is the word's own position when that is a
    // sentence boundary, otherwise the boundary before it.
    finder.setPosition(int(word.start - from));
    qsizetype start = finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary();
    finder.setPosition(int(word.end() - from));
    qsizetype end =
        finder.isAtBoundary() && word.length > 0 ? finder.position() : finder.toNextBoundary();
    // The finder returns -1 when no boundary lies in that direction, so the window edges are used
    // instead.
    if (start < 0)
        start = 0;
    if (end < 0)
        end = window.size();
    // The sentence ends after the word, however the finder counted it.
    end = std::max(end, word.end() - from);
    while (start < end && window[start].isSpace())
        ++start;
    while (end > start && window[end - 1].isSpace())
        --end;
    // Window positions are turned back into positions in the whole text.
    return {from + start, end - start};
}

} // namespace vellum
