#include "output/RtfWriter.h"

#include "document/AtomicFile.h"
#include "document/Cp1252.h"

#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

namespace vellum {

namespace {

using Alignment = RichTextBuffer::Alignment;
using CharFormat = RichTextBuffer::CharFormat;

constexpr qsizetype kFlushAt = 1024 * 1024;
// The longest escape of one UTF-16 unit: \u-32768?
constexpr qsizetype kLongestEscape = 9;

char* hexByte(char* p, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    *p++ = '\\';
    *p++ = '\'';
    *p++ = kDigits[byte >> 4];
    *p++ = kDigits[byte & 15];
    return p;
}

char* put(char* p, const char* text) {
    while (*text)
        *p++ = *text++;
    return p;
}

// Characters below 128 that stand for themselves in RTF text.
constexpr std::array<bool, 128> kPlain = [] {
    std::array<bool, 128> plain{};
    for (int c = 0x20; c < 0x80; ++c)
        plain[c] = c != '\\' && c != '{' && c != '}';
    return plain;
}();

char* escapeUnit(char* p, char16_t u) {
    if (u == u'\\' || u == u'{' || u == u'}') {
        *p++ = '\\';
        *p++ = char(u);
    } else if (u == u'\t') {
        p = put(p, "\\tab ");
    } else if (u < 0x20) {
        p = hexByte(p, u);
    } else if (u >= 0xA0 && u <= 0xFF) {
        p = hexByte(p, u);
    } else if (Cp1252::canEncode(u)) {
        p = hexByte(p, Cp1252::encode(QStringView(&u, 1)).at(0));
    } else {
        // The reader skips the one character after \uN when it shows Unicode.
        p = put(p, "\\u");
        p = put(p, QByteArray::number(qint16(u)).constData());
        *p++ = '?';
    }
    return p;
}

// Escapes `text` from `from` on into `p`, which has room for
// kLongestEscape bytes a unit; with `stopAtBreak`, up to the first line
// break. Returns where it stopped in the text and in `p`.
std::pair<qsizetype, char*> escapeInto(QStringView text, qsizetype from, char* p,
                                       bool stopAtBreak) {
    qsizetype i = from;
    for (; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80 && kPlain[u])
            *p++ = char(u);
        else if (stopAtBreak && (u == u'\r' || u == u'\n'))
            break;
        else
            p = escapeUnit(p, u);
    }
    return {i, p};
}

std::string_view alignmentWord(Alignment alignment) {
    switch (alignment) {
    case Alignment::Centre:
        return "\\pard\\qc";
    case Alignment::Right:
        return "\\pard\\qr";
    case Alignment::Left:
        break;
    }
    return "\\pard\\ql";
}

// Collects the document and hands it to the device in large pieces,
// switching the character format and the alignment only where they change.
class RtfStream {
public:
    RtfStream(QIODevice* device, const QList<RichTextBuffer::AlignmentChange>& alignments)
        : m_device(device), m_alignments(alignments) {}

    // Syntax that needs no delimiter before the text after it.
    void words(std::string_view text) {
        std::memcpy(room(text.size()), text.data(), text.size());
        m_used += text.size();
    }

    // The text of one run, paragraph by paragraph.
    void run(const RichTextBuffer::Run& run) {
        const QStringView text = run.text;
        qsizetype at = 0;
        while (at < text.size()) {
            openParagraph();
            format(run.format);
            if (text[at] != u'\r' && text[at] != u'\n') {
                at = this->text(text, at);
                if (at == text.size())
                    break;
            }
            endParagraph();
            const bool crlf = text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n';
            at += crlf ? 2 : 1;
        }
    }

    bool flush() {
        if (m_ok && m_used > 0 && m_device->write(m_buffer.constData(), m_used) != m_used)
            m_ok = false;
        m_used = 0;
        return m_ok;
    }

private:
    char* room(qsizetype bytes) {
        if (m_used + bytes > m_buffer.size())
            m_buffer.resize(qMax(m_used + bytes, kFlushAt + kFlushAt / 4));
        return m_buffer.data() + m_used;
    }

    void word(std::string_view name, int parameter = -1) {
        words(name);
        if (parameter >= 0) {
            char* p = room(12);
            m_used = std::to_chars(p, p + 12, parameter).ptr - m_buffer.data();
        }
        m_delimit = true;
    }

    void openParagraph() {
        if (m_open)
            return;
        m_open = true;
        Alignment alignment = m_written;
        while (m_change < m_alignments.size() && m_alignments[m_change].first <= m_paragraph)
            alignment = m_alignments[m_change++].alignment;
        if (alignment != m_written || m_paragraph == 0)
            word(alignmentWord(alignment));
        m_written = alignment;
    }

    void format(const CharFormat& f) {
        if (f.pointSize != m_format.pointSize)
            word("\\fs", f.pointSize * 2);
        if (f.bold != m_format.bold)
            word(f.bold ? "\\b" : "\\b0");
        if (f.italic != m_format.italic)
            word(f.italic ? "\\i" : "\\i0");
        if (f.underline != m_format.underline)
            word(f.underline ? "\\ul" : "\\ulnone");
        m_format = f;
    }

    qsizetype text(QStringView text, qsizetype from) {
        if (m_delimit)
            words(" ");
        m_delimit = false;
        char* p = room((text.size() - from) * kLongestEscape);
        const auto [end, after] = escapeInto(text, from, p, true);
        m_used = after - m_buffer.data();
        if (m_used >= kFlushAt)
            flush();
        return end;
    }

    void endParagraph() {
        words("\\par\r\n");
        m_delimit = false;
        m_open = false;
        ++m_paragraph;
    }

    QIODevice* m_device;
    const QList<RichTextBuffer::AlignmentChange>& m_alignments;
    QByteArray m_buffer;
    qsizetype m_used = 0;
    CharFormat m_format; // what \plain gives, with the size the preamble sets
    qsizetype m_paragraph = 0;
    qsizetype m_change = 0;
    Alignment m_written = Alignment::Left;
    bool m_open = false;
    bool m_delimit = false;
    bool m_ok = true;
};

} // namespace

QByteArray RtfWriter::escaped(QStringView text) {
    QByteArray out(text.size() * kLongestEscape, Qt::Uninitialized);
    out.truncate(escapeInto(text, 0, out.data(), false).second - out.constData());
    return out;
}

bool RtfWriter::write(const RichTextBuffer& buffer, QIODevice* device) {
    RtfStream out(device, buffer.alignments());
    out.words("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\froman\\fcharset0 ");
    out.words(escaped(kFontFace).constData());
    out.words(";}}\r\n\\viewkind4\\uc1\\plain\\f0\\fs");
    out.words(QByteArray::number(RichTextBuffer::kDefaultPointSize * 2).constData());
    out.words("\r\n");
    for (const RichTextBuffer::Run& run : buffer.runs())
        out.run(run);
    out.words("}\r\n");
    return out.flush();
}

StoreResult RtfWriter::save(const RichTextBuffer& buffer, const QString& path) {
    AtomicFile out(path);
    if (StoreResult r = out.open(); !r.ok())
        return r;
    if (!write(buffer, out.device()))
        return StoreResult::cannotWrite(path, out.device()->errorString());
    return out.commit();
}

} // namespace vellum
