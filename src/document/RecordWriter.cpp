/*
 * Serializes records into a pending byte buffer and hands it to the device once it reaches 256
 * KiB, or on flush() or destruction. Field methods add a comma before every field except a
 * record's first, and endRecord() appends CR LF and resets that state. writeRecordBytes flushes
 * pending data first so that raw copied records land in order. After the first device failure m_ok
 * stays false and the device's error text is kept.
 */
#include "document/RecordWriter.h"

#include "document/FieldText.h"

#include <QIODevice>

namespace vellum {

namespace {

// The size at which a finished record triggers a write to the device: 256 KiB.
constexpr qsizetype kFlushAt = 256 * 1024;

} // namespace

RecordWriter::RecordWriter(QIODevice* device) : m_device(device) {}

RecordWriter::~RecordWriter() {
    // The result is discarded here; call flush() first to learn whether the last writes failed.
    flush();
}

void RecordWriter::separate() {
    // A record's first field gets no comma, and every later one does.
    if (m_fieldWritten)
        m_pending.append(',');
    m_fieldWritten = true;
}

RecordWriter& RecordWriter::text(QStringView text) {
    separate();
    m_pending.append('"').append(FieldText::bytes(text)).append('"');
    return *this;
}

RecordWriter& RecordWriter::integer(qint64 value) {
    separate();
    // Written bare, without quotes, as decimal digits with a minus sign for negatives.
    m_pending.append(QByteArray::number(value));
    return *this;
}

RecordWriter& RecordWriter::bytes(const QByteArray& field) {
    separate();
    m_pending.append('"');
    // A bare field read from a foreign file may hold a quote; quoted ones cannot.
    if (field.contains('"'))
        m_pending.append(QByteArray(field).replace('"', '\''));
    else
        m_pending.append(field);
    m_pending.append('"');
    return *this;
}

void RecordWriter::endRecord() {
    m_pending.append("\r\n", 2);
    m_fieldWritten = false;
    // The check runs only at record ends, so one record is never split across device writes.
    if (m_pending.size() >= kFlushAt)
        flush();
}

void RecordWriter::writeRecordBytes(const char* bytes, qsizetype size) {
    // Pending records go first, keeping file order; after a failure nothing more is written.
    if (!flush() || size == 0)
        return;
    if (m_device->write(bytes, size) != size) {
        m_ok = false;
        m_error = m_device->errorString();
    }
}

bool RecordWriter::flush() {
    if (!m_ok || m_pending.isEmpty())
        return m_ok;
    if (!m_device || m_device->write(m_pending) != m_pending.size()) {
        m_ok = false;
        m_error = m_device ? m_device->errorString() : QStringLiteral("no file");
    }
    // Pending bytes are dropped on failure as well, since no later flush will write them.
    m_pending.resize(0);
    return m_ok;
}

void RecordWriter::writeHeader(const ScenarioHeader& h) {
    // The order is four texts, then map count and footnote count, which is the layout
    // RecordReader::readHeader expects.
    text(h.workingTitle).text(h.author).text(h.startingDate).text(h.startingDescription);
    integer(h.mapCount).integer(h.footnoteCount);
    endRecord();
}

void RecordWriter::writeMap(const MapRecord& m) {
    text(m.title).text(m.type).text(m.description);
    endRecord();
}

void RecordWriter::writeFootnote(const FootnoteRecord& f) {
    text(f.mapTitle).text(f.label).text(f.beginning).text(f.reading).text(f.nonRead);
    endRecord();
}

void RecordWriter::writeFields(const QList<QByteArray>& fields) {
    // Every field is written quoted, whether it was bare or quoted when read.
    for (const QByteArray& field : fields)
        bytes(field);
    endRecord();
}

} // namespace vellum
