#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <variant>

namespace vellum {

// A formatted text built the way a rich-text box is driven from code: the
// format and the alignment are set first, then text goes in at the
// insertion point and takes that format. Nothing moves the insertion point
// but insertion, so it always follows the last text inserted.
//
// A line break (CR LF, or a lone CR or LF) ends the paragraph; the new
// paragraph takes over the alignment of the one it was split from. The
// alignment applies to the paragraph that holds the insertion point.
//
// The text is kept as the pieces inserted, line breaks included, each with
// its format; paragraphs are counted only when an alignment is set, so a
// long text costs no more than its pieces. A piece is either UTF-16 or the
// Windows-1252 bytes of a scenario file, which reach the document as they
// are, never decoded: the document is written in that code page.
class RichTextBuffer {
public:
    enum class Alignment { Left = 0, Right = 1, Centre = 2 };

    static constexpr int kDefaultPointSize = 12;

    struct CharFormat {
        int pointSize = kDefaultPointSize;
        bool bold = false;
        bool italic = false;
        bool underline = false;

        bool operator==(const CharFormat&) const = default;
    };

    // Text in the Windows-1252 code page: a stretch of a byte array that it
    // shares, so that the texts of one record can live in one allocation.
    class Cp1252Text {
    public:
        // `text` lies inside `storage`.
        Cp1252Text(const QByteArray& storage, QByteArrayView text);

        QByteArrayView bytes() const { return QByteArrayView(m_storage).sliced(m_from, m_size); }
        qsizetype size() const { return m_size; }
        char operator[](qsizetype i) const { return m_storage[m_from + i]; }
        Cp1252Text mid(qsizetype from, qsizetype size) const;

    private:
        QByteArray m_storage;
        qsizetype m_from = 0;
        qsizetype m_size = 0;
    };

    // A text as inserted: UTF-16, or bytes in the Windows-1252 code page.
    using Text = std::variant<QString, Cp1252Text>;

    // One inserted text in one format; it may hold line breaks. The run
    // shares the text rather than copying it.
    struct Run {
        CharFormat format;
        Text text;
    };

    // From paragraph `first` (counted from 0) on, until the next change.
    struct AlignmentChange {
        qsizetype first = 0;
        Alignment alignment = Alignment::Left;
    };

    // A paragraph as a reader sees it: its pieces of text without the line
    // breaks, and the format its break was inserted in (which gives an
    // empty paragraph its height).
    struct Paragraph {
        Alignment alignment = Alignment::Left;
        QList<Run> runs;
        CharFormat mark;
        bool ended = false; // false only for the last paragraph
        QString text() const;
    };

    RichTextBuffer();

    // Empty, in the default format, left-aligned.
    void clear();

    void setFontSize(int points) { m_format.pointSize = points; }
    void setBold(bool on) { m_format.bold = on; }
    void setItalic(bool on) { m_format.italic = on; }
    void setUnderline(bool on) { m_format.underline = on; }
    void setAlignment(Alignment alignment);

    const CharFormat& format() const { return m_format; }
    Alignment alignment() const { return m_alignments.last().alignment; }

    void insert(const QString& text);
    // The same for a text in the Windows-1252 code page, as a scenario file
    // holds it: each byte stands for the character it has there. `text`
    // lies inside `storage`, which the buffer shares.
    void insertCp1252(const QByteArray& storage, QByteArrayView text);
    void insertCp1252(const QByteArray& text) { insertCp1252(text, text); }

    const QList<Run>& runs() const { return m_runs; }
    // Starts with paragraph 0; one entry per paragraph whose alignment differs.
    const QList<AlignmentChange>& alignments() const { return m_alignments; }

    // Every paragraph, split at the line breaks; the last one is still open.
    QList<Paragraph> paragraphs() const;

private:
    qsizetype currentParagraph();

    QList<Run> m_runs;
    QList<AlignmentChange> m_alignments;
    CharFormat m_format;
    // Line breaks in the first m_runsCounted runs.
    qsizetype m_breaks = 0;
    qsizetype m_runsCounted = 0;
};

} // namespace vellum

Q_DECLARE_TYPEINFO(vellum::RichTextBuffer::Cp1252Text, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(vellum::RichTextBuffer::Run, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(vellum::RichTextBuffer::AlignmentChange, Q_PRIMITIVE_TYPE);
