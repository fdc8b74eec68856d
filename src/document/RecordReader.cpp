#include "document/RecordReader.h"

#include "document/Cp1252.h"

#include <QIODevice>
#include <algorithm>
#include <cstring>
#include <limits>

namespace vellum {

namespace {

constexpr qsizetype kChunk = 256 * 1024;

// The line feeds in [p, p + n), eight bytes at a time: a field of text is
// counted as fast as it is searched.
qint64 countLineFeeds(const char* p, qsizetype n) {
    constexpr quint64 kOnes = 0x0101010101010101ull;
    constexpr quint64 kLow7 = 0x7f7f7f7f7f7f7f7full;
    constexpr quint64 kFeeds = kOnes * quint64('\n');
    qint64 total = 0;
    while (n >= 8) {
        // Each byte of `lanes` counts the feeds of its column, 255 at most.
        const qsizetype words = std::min<qsizetype>(n / 8, 255);
        quint64 lanes = 0;
        for (qsizetype i = 0; i < words; ++i) {
            quint64 word;
            std::memcpy(&word, p + 8 * i, 8);
            const quint64 x = word ^ kFeeds; // a feed is a zero byte now
            lanes += ~(((x & kLow7) + kLow7) | x | kLow7) >> 7;
        }
        const quint64 pairs =
            (lanes & 0x00ff00ff00ff00ffull) + ((lanes >> 8) & 0x00ff00ff00ff00ffull);
        total += qint64((pairs * 0x0001000100010001ull) >> 48);
        p += 8 * words;
        n -= 8 * words;
    }
    return total + std::count(p, p + n, '\n');
}

bool isSeparator(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

// Digits with an optional minus sign, nothing else, within 16 bits.
bool toCount(const QByteArray& bytes, qint16& out) {
    const bool negative = bytes.startsWith('-');
    const qsizetype first = negative ? 1 : 0;
    if (bytes.size() == first || bytes.size() - first > 6)
        return false;
    qint32 value = 0;
    for (qsizetype i = first; i < bytes.size(); ++i) {
        if (bytes[i] < '0' || bytes[i] > '9')
            return false;
        value = value * 10 + (bytes[i] - '0');
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return false;
    out = qint16(value);
    return true;
}

} // namespace

RecordReader::RecordReader(QIODevice* device) : m_device(device) {}

bool RecordReader::fail(const QString& why, qint64 line) {
    if (m_error.isEmpty()) {
        m_error = why;
        m_errorLine = line;
    }
    return false;
}

// Makes at least one unread byte available; false at the end of the device.
bool RecordReader::available() {
    if (m_pos < m_end)
        return true;
    if (!m_device)
        return false;
    // Every byte of the buffer has been read: those not yet handed over go.
    if (m_sink && m_sinkFrom < m_end)
        (*m_sink)(m_buffer.constData() + m_sinkFrom, m_end - m_sinkFrom);
    m_sinkFrom = 0;
    m_buffer.resize(kChunk);
    const qint64 n = m_device->read(m_buffer.data(), kChunk);
    m_pos = 0;
    m_end = n > 0 ? n : 0;
    return m_end > 0;
}

bool RecordReader::atEnd() {
    return !available();
}

void RecordReader::skipSpaces() {
    while (available() && peek() == ' ')
        ++m_pos;
}

bool RecordReader::readQuoted(QByteArray* out) {
    const qint64 firstLine = m_line;
    ++m_pos; // the opening quote
    while (available()) {
        const char* start = m_buffer.constData() + m_pos;
        const qsizetype left = m_end - m_pos;
        const char* quote = static_cast<const char*>(std::memchr(start, '"', left));
        const qsizetype len = quote ? quote - start : left;
        if (out)
            out->append(start, len);
        m_line += countLineFeeds(start, len);
        m_pos += len;
        if (quote) {
            ++m_pos;
            return true;
        }
    }
    return fail(QStringLiteral("a text field has no closing quote"), firstLine);
}

// The first comma or line end in [from, end), or end.
const char* RecordReader::findSeparator(const char* from, const char* end) {
    while (from != end && !isSeparator(*from))
        ++from;
    return from;
}

// Reads up to the next comma or line end, a stretch of the buffer at a time.
void RecordReader::readBare(QByteArray* out) {
    while (available()) {
        const char* start = m_buffer.constData() + m_pos;
        const char* stop = findSeparator(start, m_buffer.constData() + m_end);
        if (out)
            out->append(start, stop - start);
        m_pos += stop - start;
        if (m_pos != m_end)
            break;
    }
    while (out && out->endsWith(' '))
        out->chop(1);
}

// Skips junk after a field and consumes the comma or line end (CR LF as one).
void RecordReader::skipToSeparator() {
    m_separated = false;
    readBare(nullptr);
    if (!available())
        return;
    m_separated = true;
    const char c = peek();
    ++m_pos;
    if (c == '\n') {
        ++m_line;
    } else if (c == '\r' && available() && peek() == '\n') {
        ++m_pos;
        ++m_line;
    }
}

bool RecordReader::readField(QByteArray* out) {
    if (out)
        out->resize(0);
    if (hasError())
        return false;
    skipSpaces();
    if (!available())
        return fail(QStringLiteral("the file ends before this field"), m_line);
    if (peek() == '"') {
        if (!readQuoted(out))
            return false;
    } else {
        readBare(out);
    }
    skipToSeparator();
    return true;
}

bool RecordReader::readBytes(QByteArray& out) {
    return readField(&out);
}

bool RecordReader::readText(QString& out) {
    QByteArray bytes;
    if (!readBytes(bytes))
        return false;
    out = Cp1252::decode(bytes);
    return true;
}

// A count is read as it stands, never as a quoted field: digits with an
// optional minus sign, then spaces at most before the separator.
bool RecordReader::readInteger(qint16& out) {
    if (hasError())
        return false;
    skipSpaces();
    const qint64 line = m_line;
    if (!available())
        return fail(QStringLiteral("the file ends before this field"), line);
    QByteArray bytes;
    readBare(&bytes);
    skipToSeparator();
    if (!toCount(bytes, out)) {
        return fail(QStringLiteral("\"%1\" is not a count").arg(Cp1252::decode(bytes.left(40))),
                    line);
    }
    return true;
}

bool RecordReader::readFields(qsizetype count, QList<QByteArray>& out) {
    out.resize(count);
    for (QByteArray& field : out) {
        if (!readBytes(field))
            return false;
    }
    return true;
}

bool RecordReader::passRecords(int count, qsizetype fieldCount, const ByteSink& sink,
                               QList<QByteArray>& last) {
    if (hasError())
        return false;
    m_sink = &sink;
    m_sinkFrom = m_pos;
    bool ok = true;
    for (int i = 0; ok && i < count; ++i) {
        if (i + 1 == count) {
            ok = readFields(fieldCount, last);
        } else {
            for (qsizetype f = 0; ok && f < fieldCount; ++f)
                ok = readField(nullptr);
        }
    }
    if (m_sinkFrom < m_pos)
        sink(m_buffer.constData() + m_sinkFrom, m_pos - m_sinkFrom);
    m_sink = nullptr;
    if (ok && count > 0 && !m_separated)
        sink("\r\n", 2); // the last record ended the file
    return ok;
}

bool RecordReader::readHeader(ScenarioHeader& out) {
    ScenarioHeader h;
    // The texts are decoded once the whole header has been read, so a damaged
    // header costs no decoding of what it holds.
    QList<QByteArray> texts;
    if (!readFields(4, texts))
        return false;
    for (qint16* count : {&h.mapCount, &h.footnoteCount}) {
        skipSpaces();
        const qint64 line = m_line;
        if (!readInteger(*count))
            return false;
        if (*count < 0)
            return fail(QStringLiteral("a count of records is negative"), line);
    }
    h.workingTitle = Cp1252::decode(texts[0]);
    h.author = Cp1252::decode(texts[1]);
    h.startingDate = Cp1252::decode(texts[2]);
    h.startingDescription = Cp1252::decode(texts[3]);
    out = h;
    return true;
}

MapRecord RecordReader::toMap(const QList<QByteArray>& f) {
    return {Cp1252::decode(f.value(0)), Cp1252::decode(f.value(1)), Cp1252::decode(f.value(2))};
}

FootnoteRecord RecordReader::toFootnote(const QList<QByteArray>& f) {
    return {Cp1252::decode(f.value(0)), Cp1252::decode(f.value(1)), Cp1252::decode(f.value(2)),
            Cp1252::decode(f.value(3)), Cp1252::decode(f.value(4))};
}

bool RecordReader::readMap(MapRecord& out) {
    QList<QByteArray> fields;
    if (!readFields(3, fields))
        return false;
    out = toMap(fields);
    return true;
}

bool RecordReader::readFootnote(FootnoteRecord& out) {
    QList<QByteArray> fields;
    if (!readFields(5, fields))
        return false;
    out = toFootnote(fields);
    return true;
}

} // namespace vellum
