/*
 * Checks the scenario record layer. It covers Cp1252 conversion both ways, FieldText sanitizing,
 * RecordWriter's byte layout and write errors, and RecordReader. For RecordReader it checks
 * tolerance of loose files, the line it reports for errors, and fields larger than its read
 * buffer. Every test works on an in-memory QBuffer; writer output comes from the written() helper,
 * and readers either compare fields or read back what the writer produced. Records are quoted or
 * bare comma-separated fields ending in CRLF, and text never keeps a double quote inside a field.
 */
#include "TestRegistry.h"

#include "document/Cp1252.h"
#include "document/FieldText.h"
#include "document/RecordReader.h"
#include "document/RecordWriter.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

using namespace vellum;

namespace {

// The inner scope destroys the writer before buffer.data() is taken, so anything it still holds
// must reach the buffer on destruction for the callers' byte comparisons to pass.
QByteArray written(const std::function<void(RecordWriter&)>& write) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        RecordWriter writer(&buffer);
        write(writer);
    }
    return buffer.data();
}

} // namespace

class Cp1252Test : public QObject {
    Q_OBJECT
private slots:
    // Each row must map both ways, from text to bytes and from bytes to text, including a byte
    // with no defined Cp1252 character, which keeps its own value.
    void bothWays_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("e acute") << QStringLiteral("caf\u00e9") << QByteArray("caf\xe9");
        QTest::newRow("euro sign") << QStringLiteral("5 \u20ac") << QByteArray("5 \x80");
        QTest::newRow("curly quotes and dashes") << QStringLiteral("\u201cA\u201d \u2013 \u2014")
                                                 << QByteArray("\x93"
                                                               "A\x94 \x96 \x97");
        QTest::newRow("Latin-1 top") << QStringLiteral("\u00ff\u00a0") << QByteArray("\xff\xa0");
        QTest::newRow("undefined byte kept") << QStringLiteral("\u0081") << QByteArray("\x81");
    }
    void bothWays() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Cp1252::encode(text), bytes);
        QCOMPARE(Cp1252::decode(bytes), text);
    }

    // All 256 byte values decode and encode back unchanged, so rewriting a file never alters a
    // byte that was read from it.
    void everyByteSurvivesReadAndWrite() {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        QCOMPARE(Cp1252::encode(Cp1252::decode(all)), all);
    }

    // Characters with no Cp1252 byte become '?', and double quotes become single quotes. A
    // surrogate pair counts as one character and so gives one '?', while characters that do have a
    // byte are kept.
    void foreignCharactersBecomeQuestionMarks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sanitized");
        QTest::newRow("double quote") << QStringLiteral("say \"hi\"") << QStringLiteral("say 'hi'");
        QTest::newRow("Greek") << QStringLiteral("\u03a9mega") << QStringLiteral("?mega");
        QTest::newRow("surrogate pair is one character")
            << QStringLiteral("a\U0001F409b") << QStringLiteral("a?b");
        QTest::newRow("euro and e acute stay")
            << QStringLiteral("\u20ac\u00e9") << QStringLiteral("\u20ac\u00e9");
        QTest::newRow("C1 control without a byte")
            << QStringLiteral("\u0080") << QStringLiteral("?");
    }
    void foreignCharactersBecomeQuestionMarks() {
        QFETCH(QString, text);
        QFETCH(QString, sanitized);
        QCOMPARE(FieldText::sanitized(text), sanitized);
        // What the writer stores is what the text box shows after sanitizing.
        QCOMPARE(FieldText::bytes(text), Cp1252::encode(sanitized));
    }
};
VELLUM_TEST(Cp1252Test);

class RecordWriterTest : public QObject {
    Q_OBJECT
private slots:
    // Header text fields are quoted and its two counts are written bare, including the negative
    // one. A CRLF inside a quoted field is kept as is, and a null QString becomes an empty quoted
    // field.
    void headerAndMapBytes() {
        const ScenarioHeader header{QStringLiteral("Keep"),
                                    QStringLiteral("Ann"),
                                    QStringLiteral("3/4/2024"),
                                    QStringLiteral("Line one,\r\nline two"),
                                    2,
                                    -3};
        const QByteArray bytes = written([&](RecordWriter& w) {
            w.writeHeader(header);
            w.writeMap({QStringLiteral("Map 1"), QStringLiteral("Town"), QString()});
            w.writeFootnote({QStringLiteral("Map 1"), QStringLiteral("1"), QStringLiteral("b"),
                             QStringLiteral("r"), QStringLiteral("n")});
        });
        QCOMPARE(bytes,
                 QByteArray("\"Keep\",\"Ann\",\"3/4/2024\",\"Line one,\r\nline two\",2,-3\r\n"
                            "\"Map 1\",\"Town\",\"\"\r\n"
                            "\"Map 1\",\"1\",\"b\",\"r\",\"n\"\r\n"));
    }

    // Both the text and the raw-bytes paths turn '"' into '\'' so a field can never close early.
    // The text path also encodes to Cp1252, so an unmapped character becomes '?'.
    void neverWritesAQuoteInsideAField() {
        const QByteArray bytes = written([](RecordWriter& w) {
            w.text(QStringLiteral("a \"b\" \u20ac \u03a9")).endRecord();
            w.bytes("bare \"x\"").endRecord();
        });
        QCOMPARE(bytes, QByteArray("\"a 'b' \x80 ?\"\r\n\"bare 'x'\"\r\n"));
    }

    // Writing to a read-only buffer triggers QIODevice's warning, which is expected here. The
    // failure surfaces through flush() and errorString() and not from writeMap itself.
    void writeFailureIsReported() {
        QBuffer readOnly;
        readOnly.open(QIODevice::ReadOnly);
        RecordWriter writer(&readOnly);
        QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
        writer.writeMap({QStringLiteral("M"), QStringLiteral("Town"), QStringLiteral("d")});
        QVERIFY(!writer.flush());
        QVERIFY(!writer.errorString().isEmpty());
    }
};
VELLUM_TEST(RecordWriterTest);

class RecordReaderTest : public QObject {
    Q_OBJECT
private slots:
    // The reader skips leading spaces and ignores junk after a closing quote up to the next comma
    // or line end. It also keeps commas and line breaks inside quotes, trims trailing spaces from
    // bare fields, and ends a bare field at a lone LF as well as at CRLF.
    void oddFiles_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("spaces before fields")
            << QByteArray("  \"a\",   \"b\"\r\n   7\r\n") << QStringList{"a", "b", "7"};
        QTest::newRow("junk after a closing quote")
            << QByteArray("\"a\"junk,\"b\" x y\r\n\"c\"") << QStringList{"a", "b", "c"};
        QTest::newRow("no final line end") << QByteArray("\"a\",\"b\"") << QStringList{"a", "b"};
        QTest::newRow("commas and line breaks inside quotes")
            << QByteArray("\"a, b\r\nc,\nd\",\"e\"\r\n") << QStringList{"a, b\r\nc,\nd", "e"};
        QTest::newRow("bare fields end at comma or line end")
            << QByteArray("Town  ,12\r\nx\ny") << QStringList{"Town", "12", "x", "y"};
        QTest::newRow("empty fields") << QByteArray("\"\",,\"\"\r\n") << QStringList{"", "", ""};
        QTest::newRow("line feeds only") << QByteArray("\"a\"\n\"b\"\n") << QStringList{"a", "b"};
    }
    void oddFiles() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, fields);
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        RecordReader reader(&buffer);
        for (const QString& expected : fields) {
            QString field;
            QVERIFY2(reader.readText(field), qPrintable(reader.errorString()));
            QCOMPARE(field, expected);
        }
        // After the last field atEnd() is true, and reading one more field fails and sets the
        // error flag.
        QVERIFY(reader.atEnd());
        QString past;
        QVERIFY(!reader.readText(past));
        QVERIFY(reader.hasError());
    }

    void errors_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("line");
        QTest::newRow("empty file") << QByteArray() << qint64(1);
        QTest::newRow("missing closing quote")
            << QByteArray("\"T\",\"A\",\"D\",\"never\r\nclosed") << qint64(1);
        QTest::newRow("count is not a number")
            << QByteArray("\"T\",\"A\",\"D\",\"x\r\ny\",two,0\r\n") << qint64(2);
        QTest::newRow("count out of 16 bits")
            << QByteArray("\"T\",\"A\",\"D\",\"S\r\n\",40000,0\r\n") << qint64(2);
        QTest::newRow("count followed by NUL and junk")
            << QByteArray("\"T\",\"A\",\"D\",\"S\",4\0junk,0\r\n", 29) << qint64(1);
        QTest::newRow("negative count")
            << QByteArray("\"T\",\"A\",\"D\",\"S\",1\r\n  -1\r\n") << qint64(2);
        QTest::newRow("ends before the last field")
            << QByteArray("\"T\",\"A\",\"D\",\"S\",1\r\n") << qint64(2);
    }
    void errors() {
        QFETCH(QByteArray, file);
        QFETCH(qint64, line);
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        RecordReader reader(&buffer);
        ScenarioHeader header;
        header.workingTitle = QStringLiteral("untouched");
        // A failed readHeader must leave the caller's header untouched, so no field is assigned
        // until the whole record has been read.
        QVERIFY(!reader.readHeader(header));
        QCOMPARE(header.workingTitle, QStringLiteral("untouched"));
        QCOMPARE(reader.errorLine(), line);
        QVERIFY(!reader.errorString().isEmpty());
    }

    void fieldLargerThanTheReadBuffer() {
        QByteArray description;
        for (int i = 0; i < 40000; ++i)
            description += "line, " + QByteArray::number(i) + "\r\n";
        QByteArray file = written([&](RecordWriter& w) {
            w.text(QString::fromLatin1(description)).text(QStringLiteral("after")).endRecord();
            w.text(QStringLiteral("next")).endRecord();
        });
        file.append("bad");
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        RecordReader reader(&buffer);
        QString a, b, c;
        QVERIFY(reader.readText(a) && reader.readText(b) && reader.readText(c));
        QCOMPARE(a.toLatin1(), description);
        QCOMPARE(b, QStringLiteral("after"));
        QCOMPARE(c, QStringLiteral("next"));
        qint16 n = 0;
        QVERIFY(!reader.readInteger(n));
        QCOMPARE(reader.errorLine(), qint64(40000 + 3));
    }

    // Lines are counted inside fields of any bytes, near line feeds or not.
    void linesCountedThroughAnyBytes() {
        // A fixed seed makes the random field the same on every run.
        QRandomGenerator random(11);
        QByteArray field;
        qint64 feeds = 0;
        const char near[] = {'\n', '\x8a', '\x0b', '\x09', '\0', '\xff', '\r', 'a'};
        for (int i = 0; i < 700000; ++i) {
            const char c =
                random.bounded(3) == 0 ? near[random.bounded(8)] : char(random.bounded(256));
            // A quote would end the field early, so quotes are left out.
            if (c == '"')
                continue;
            field.append(c);
            feeds += c == '\n';
        }
        QByteArray file = '"' + field + "\",bad\r\n";
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        RecordReader reader(&buffer);
        QByteArray read;
        qint16 n = 0;
        QVERIFY(reader.readBytes(read));
        QCOMPARE(read, field);
        QVERIFY(!reader.readInteger(n));
        // Only LF advances the count: the expected line is 1 plus the number of LF bytes, and a CR
        // inside the field does not move it.
        QCOMPARE(reader.errorLine(), 1 + feeds);
    }

    // A bare field longer than the read buffer ends at CRLF with its trailing space trimmed. The
    // second field runs to the end of the file, where it ends in "x" and so has nothing to trim.
    void bareFieldLargerThanTheReadBuffer() {
        QByteArray bare;
        for (int i = 0; i < 100000; ++i)
            bare += "word" + QByteArray::number(i) + ' ';
        QByteArray file = bare + "\r\n" + bare + "x";
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        RecordReader reader(&buffer);
        QByteArray first, second;
        QVERIFY(reader.readBytes(first) && reader.readBytes(second));
        QCOMPARE(first, bare.trimmed());
        QCOMPARE(second, bare + "x");
        QVERIFY(reader.atEnd());
    }

    // A map record with commas, blank lines and non-ASCII text is written twice and read back
    // equal both times, and the reader then stands exactly at the end.
    void recordsReadBackWhole() {
        const MapRecord map{QStringLiteral("Caves, lower"), QStringLiteral("Town"),
                            QStringLiteral("First, the gate.\r\n\r\nThen, \u00e9 and \u20ac.")};
        QByteArray file = written([&](RecordWriter& w) {
            w.writeMap(map);
            w.writeMap(map);
        });
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        RecordReader reader(&buffer);
        MapRecord first, second;
        QVERIFY(reader.readMap(first) && reader.readMap(second));
        QCOMPARE(first, map);
        QCOMPARE(second, map);
        QVERIFY(reader.atEnd());
    }
};
VELLUM_TEST(RecordReaderTest);

#include "tst_records.moc"
