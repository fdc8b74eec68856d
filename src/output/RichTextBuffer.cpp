/*
 * Collects text runs with their formats and later splits them into paragraphs. Each run holds
 * either a QString or a Cp1252Text slice of a byte array, decoded only when a paragraph's text is
 * asked for. "\r\n", a lone "\r" and a lone "\n" each count as one break, looked for within each
 * run separately. Alignment changes are recorded by paragraph number as text arrives, and
 * paragraphs() applies them when it builds the list.
 */
#include "output/RichTextBuffer.h"

#include "document/Cp1252.h"

namespace vellum {

namespace {

// Where the first line break in `text` (a QString or a Cp1252Text) from
// `from` on starts, or the text's size; `next` is where the text after it
// starts.
template <typename Text> qsizetype findBreak(const Text& text, qsizetype from, qsizetype* next) {
    qsizetype at = from;
    while (at < text.size() && text[at] != u'\r' && text[at] != u'\n')
        ++at;
    if (next) {
        // With "ab\r\ncd" searched from 0, at is 2 and next is 4. When no break is found, next
        // points past the end, but callers stop before using it.
        const bool crlf = at + 1 < text.size() && text[at] == u'\r' && text[at + 1] == u'\n';
        *next = at + (crlf ? 2 : 1);
    }
    return at;
}

} // namespace

RichTextBuffer::Cp1252Text::Cp1252Text(const QByteArray& storage, QByteArrayView text)
    : m_storage(storage), m_from(text.isEmpty() ? 0 : text.data() - storage.constData()),
      m_size(text.size()) {
    Q_ASSERT(m_from >= 0 && m_from + m_size <= storage.size());
}

RichTextBuffer::Cp1252Text RichTextBuffer::Cp1252Text::mid(qsizetype from, qsizetype size) const {
    Cp1252Text part = *this;
    part.m_from += from;
    part.m_size = size;
    return part;
}

RichTextBuffer::RichTextBuffer() {
    clear();
}

void RichTextBuffer::clear() {
    m_runs.clear();
    // One change at paragraph 0 with the default alignment is always present, so last() in
    // setAlignment never runs on an empty list.
    m_alignments = {AlignmentChange{}};
    m_format = {};
    m_breaks = 0;
    m_runsCounted = 0;
}

void RichTextBuffer::insert(const QString& text) {
    if (!text.isEmpty())
        m_runs.append({m_format, text});
}

void RichTextBuffer::insertCp1252(const QByteArray& storage, QByteArrayView text) {
    if (!text.isEmpty())
        m_runs.append({m_format, Cp1252Text(storage, text)});
}

qsizetype RichTextBuffer::currentParagraph() {
    // m_runsCounted remembers how far breaks have been counted, so each run is scanned only once
    // across many calls.
    for (; m_runsCounted < m_runs.size(); ++m_runsCounted) {
        std::visit(
            [this](const auto& text) {
                qsizetype next = 0;
                while (findBreak(text, next, &next) < text.size())
                    ++m_breaks;
            },
            m_runs[m_runsCounted].text);
    }
    return m_breaks;
}

void RichTextBuffer::setAlignment(Alignment alignment) {
    const qsizetype paragraph = currentParagraph();
    if (m_alignments.last().first == paragraph)
        m_alignments.last().alignment = alignment;
    else if (m_alignments.last().alignment != alignment)
        m_alignments.append({paragraph, alignment});
}

QList<RichTextBuffer::Paragraph> RichTextBuffer::paragraphs() const {
    QList<Paragraph> out(1);
    qsizetype change = 0;
    auto align = [&] {
        // Applies every change recorded for paragraphs up to the one just opened; otherwise a new
        // paragraph keeps the alignment of the one before it.
        while (change < m_alignments.size() && m_alignments[change].first < out.size())
            out.last().alignment = m_alignments[change++].alignment;
    };
    align();
    for (const Run& run : m_runs) {
        std::visit(
            [&](const auto& text) {
                qsizetype from = 0;
                while (from < text.size()) {
                    qsizetype next = 0;
                    const qsizetype at = findBreak(text, from, &next);
                    if (at > from)
                        out.last().runs.append({run.format, text.mid(from, at - from)});
                    if (at == text.size())
                        break;
                    // A paragraph's mark takes the format of the run that held its break; the last
                    // paragraph, which no break ends, takes the current format.
                    out.last().mark = run.format;
                    out.last().ended = true;
                    out.append({out.last().alignment, {}, {}, false});
                    align();
                    from = next;
                }
            },
            run.text);
    }
    out.last().mark = m_format;
    return out;
}

QString RichTextBuffer::Paragraph::text() const {
    QString out;
    for (const Run& run : runs) {
        if (const auto* bytes = std::get_if<Cp1252Text>(&run.text))
            out += Cp1252::decode(bytes->bytes());
        else
            out += std::get<QString>(run.text);
    }
    return out;
}

} // namespace vellum
