#include "output/RtfWriter.h"

#include "document/AtomicFile.h"
#include "document/Cp1252.h"

#include <array>
#include <charconv>
#include <cstring>
#include <string_view>
#include <variant>

namespace vellum {

namespace {

using Alignment = RichTextBuffer::Alignment;
using CharFormat = RichTextBuffer::CharFormat;

constexpr qsizetype kFlushAt = 1024 * 1024;
// The longest escape of one UTF-16 unit, \u-32768? (a byte's is shorter).
constexpr qsizetype kLongestEscape = 9;

constexpr char kDigits[] = "0123456789abcdef";

constexpr char* hexByte(char* p, unsigned char byte) {
    *p++ = '\\';
    *p++ = '\'';
    *p++ = kDigits[byte >> 4];
    *p++ = kDigits[byte & 15];
    return p;
}

constexpr char* put(char* p, const char* text) {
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

// The escape of a character below 128 that does not stand for itself, or of
// one above 127.
constexpr char* escapeUnit(char* p, char16_t u) {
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

constexpr bool isBreak(char16_t u) {
    return u == u'\r' || u == u'\n';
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
        else if (stopAtBreak && isBreak(u))
            break;
        else
            p = escapeUnit(p, u);
    }
    return {i, p};
}

// The RTF of every byte of the Windows-1252 code page: what its character
// gives, which above 127 is always the byte itself as \'hh. Each is kept
// in eight bytes, so that a byte is escaped by one store of eight bytes and
// a step of the escape's length, without a branch on what the byte is.
struct ByteEscapes {
    std::array<std::array<char, 8>, 256> text{};
    std::array<quint8, 256> size{};

    constexpr ByteEscapes() {
        for (int b = 0; b < 256; ++b) {
            char rtf[kLongestEscape]{};
            char* end = rtf;
            if (b < 0x80 && kPlain[b])
                *end++ = char(b);
            else
                end = b < 0x80 ? escapeUnit(rtf, char16_t(b)) : hexByte(rtf, b);
            for (char* c = rtf; c != end; ++c)
                text[b][c - rtf] = *c;
            size[b] = quint8(end - rtf);
        }
    }
};

constexpr ByteEscapes kByteEscapes;

// The same for Windows-1252 bytes; `p` has room for kLongestEscape bytes a
// byte, so the eight-byte stores stay inside it.
std::pair<qsizetype, char*> escapeInto(QByteArrayView bytes, qsizetype from, char* p,
                                       bool stopAtBreak) {
    qsizetype i = from;
    for (; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (stopAtBreak && isBreak(b))
            break;
        std::memcpy(p, kByteEscapes.text[b].data(), 8);
        p += kByteEscapes.size[b];
    }
    return {i, p};
}

template <typename View> QByteArray escapedText(View text) {
    QByteArray out(text.size() * kLongestEscape, Qt::Uninitialized);
    out.truncate(escapeInto(text, 0, out.data(), false).second - out.constData());
    return out;
}

QStringView viewOf(const QString& text) {
    return text;
}

QByteArrayView viewOf(const RichTextBuffer::Cp1252Text& text) {
    return text.bytes();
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
        std::visit([&](const auto& text) { this->run(run.format, viewOf(text)); }, run.text);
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

    template <typename View> void run(const CharFormat& runFormat, View text) {
        qsizetype at = 0;
        while (at < text.size()) {
            openParagraph();
            format(runFormat);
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

    template <typename View> qsizetype text(View text, qsizetype from) {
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
    return escapedText(text);
}

QByteArray RtfWriter::escapedCp1252(QByteArrayView bytes) {
    return escapedText(bytes);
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
