#pragma once

#include "document/FootnoteRecord.h"
#include "document/MapRecord.h"
#include "document/ScenarioHeader.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class QIODevice;

namespace vellum {

// Reads the fields of records in the order they were written. Spaces before
// a field are skipped; a field that starts with a double quote runs to the
// next double quote whatever lies between; what follows up to the next comma
// or line end is skipped and that separator consumed. A count is digits with
// an optional minus sign and nothing else; a header's counts are never
// negative. Reading past the end is an error, kept with its line until the
// reader is thrown away: once a read has failed, every later read fails too.
class RecordReader {
public:
    explicit RecordReader(QIODevice* device);

    bool readText(QString& out);
    bool readInteger(qint16& out);
    // A field's Windows-1252 bytes, quotes removed, for copying without decoding.
    bool readBytes(QByteArray& out);
    bool readFields(qsizetype count, QList<QByteArray>& out);

    using ByteSink = std::function<void(const char* bytes, qsizetype size)>;
    // Reads `count` records of `fieldCount` fields and hands their bytes, as
    // they stand in the file, to `sink` in pieces; `last` gets the fields of
    // the last record. The others are read through but neither copied nor
    // decoded. A last record that ends the file without a separator is
    // followed by CR LF. On failure `sink` may have had part of the records.
    bool passRecords(int count, qsizetype fieldCount, const ByteSink& sink,
                     QList<QByteArray>& last);

    bool readHeader(ScenarioHeader& out);
    bool readMap(MapRecord& out);
    bool readFootnote(FootnoteRecord& out);

    static MapRecord toMap(const QList<QByteArray>& fields);
    static FootnoteRecord toFootnote(const QList<QByteArray>& fields);

    // True when no byte is left.
    bool atEnd();
    // The line the reading has reached.
    qint64 line() const { return m_line; }
    bool hasError() const { return !m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    qint64 errorLine() const { return m_errorLine; }

private:
    bool fail(const QString& why, qint64 line);
    bool available();
    char peek() const { return m_buffer[m_pos]; }
    void skipSpaces();
    // A field into `out`, or read through when `out` is null.
    bool readField(QByteArray* out);
    bool readQuoted(QByteArray* out);
    void readBare(QByteArray* out);
    static const char* findSeparator(const char* from, const char* end);
    void skipToSeparator();

    QIODevice* m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    qint64 m_line = 1;
    bool m_separated = false;         // the last field ended with a separator
    const ByteSink* m_sink = nullptr; // passRecords: where read bytes go
    qsizetype m_sinkFrom = 0;         // the first buffered byte not handed over
    QString m_error;
    qint64 m_errorLine = 0;
};

} // namespace vellum
