#include "output/RichTextBuffer.h"

namespace vellum {

RichTextBuffer::RichTextBuffer() {
    clear();
}

void RichTextBuffer::clear() {
    m_runs.clear();
    m_alignments = {AlignmentChange{}};
    m_format = {};
    m_breaks = 0;
    m_runsCounted = 0;
}

void RichTextBuffer::insert(const QString& text) {
    if (!text.isEmpty())
        m_runs.append({m_format, text});
}

qsizetype RichTextBuffer::findBreak(QStringView text, qsizetype from, qsizetype* next) {
    qsizetype at = from;
    while (at < text.size() && text[at] != u'\r' && text[at] != u'\n')
        ++at;
    if (next) {
        const bool crlf = at + 1 < text.size() && text[at] == u'\r' && text[at + 1] == u'\n';
        *next = at + (crlf ? 2 : 1);
    }
    return at;
}

qsizetype RichTextBuffer::currentParagraph() {
    for (; m_runsCounted < m_runs.size(); ++m_runsCounted) {
        const QString& text = m_runs[m_runsCounted].text;
        qsizetype next = 0;
        while (findBreak(text, next, &next) < text.size())
            ++m_breaks;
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
        while (change < m_alignments.size() && m_alignments[change].first < out.size())
            out.last().alignment = m_alignments[change++].alignment;
    };
    align();
    for (const Run& run : m_runs) {
        qsizetype from = 0;
        while (from < run.text.size()) {
            qsizetype next = 0;
            const qsizetype at = findBreak(run.text, from, &next);
            if (at > from)
                out.last().runs.append({run.format, run.text.mid(from, at - from)});
            if (at == run.text.size())
                break;
            out.last().mark = run.format;
            out.last().ended = true;
            out.append({out.last().alignment, {}, {}, false});
            align();
            from = next;
        }
    }
    out.last().mark = m_format;
    return out;
}

QString RichTextBuffer::Paragraph::text() const {
    QString out;
    for (const Run& run : runs)
        out += run.text;
    return out;
}

} // namespace vellum
