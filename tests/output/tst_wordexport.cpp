#include "../document/StoreFixture.h"
#include "ExportScenario.h"
#include "TestFixtures.h"
#include "TestRegistry.h"

#include "document/Cp1252.h"
#include "output/RichTextBuffer.h"
#include "output/RtfWriter.h"
#include "output/WordExport.h"

#include <QBuffer>
#include <QTest>

using namespace vellum;
namespace es = export_scenario;
using Alignment = RichTextBuffer::Alignment;

namespace {

// Golden files are compared whole; a document that differs is kept in the
// working folder of the test run, to be looked at (or taken as the new
// golden file once checked).
void compareWithGolden(const QByteArray& actual, const QString& name) {
    const QString golden = QFINDTESTDATA(QStringLiteral("golden/") + name);
    if (!golden.isEmpty() && actual == readAll(golden))
        return;
    const QString kept = QDir::current().absoluteFilePath(name + QStringLiteral(".actual"));
    writeAll(kept, actual);
    QFAIL(qPrintable(
        QStringLiteral("the document differs from golden/%1; it is kept in %2").arg(name, kept)));
}

// "heading Hall", "label 1": the map headings and footnote labels of a
// document, told apart by their formats, in document order.
QStringList headingsAndLabels(const RichTextBuffer& buffer) {
    QStringList out;
    for (const RichTextBuffer::Paragraph& p : buffer.paragraphs()) {
        if (p.runs.isEmpty())
            continue;
        const RichTextBuffer::CharFormat& f = p.runs.first().format;
        if (f.bold && f.underline && f.pointSize == 14)
            out << QStringLiteral("heading ") + p.text();
        else if (f.bold && f.underline && f.pointSize == 18)
            out << QStringLiteral("label ") + p.text();
    }
    return out;
}

FootnoteRecord footnote(const QString& map, const QString& label) {
    return {map, label, QStringLiteral("b"), QStringLiteral("r"), QStringLiteral("n")};
}

} // namespace

class WordExportTest : public QObject {
    Q_OBJECT
private slots:
    void goldenDocument();
    void titleBlockOnly_data();
    void titleBlockOnly();
    void footnotesUnderTheirMaps_data();
    void footnotesUnderTheirMaps();
    void exportingTwiceGivesTheSameFile();
    void everyByteOfTheFile();
    void unreadableScenario_data();
    void unreadableScenario();
};

// Two maps, three footnotes in mixed order, a two-line description with a
// comma and an accented letter, braces and a backslash, an empty description.
void WordExportTest::goldenDocument() {
    StoreFixture fx;
    es::writeSmall(fx.path("keep.vmd"));
    QVERIFY(es::exportFile(fx.path("keep.vmd"), fx.path("KEEP .doc")).ok());
    compareWithGolden(readAll(fx.path("KEEP .doc")), QStringLiteral("two-maps.rtf"));
}

void WordExportTest::titleBlockOnly_data() {
    QTest::addColumn<QList<MapRecord>>("maps");
    QTest::addColumn<QList<FootnoteRecord>>("footnotes");
    QTest::newRow("no footnotes") << es::twoMaps() << QList<FootnoteRecord>();
    QTest::newRow("no maps") << QList<MapRecord>() << es::threeFootnotes();
    QTest::newRow("footnotes of no map")
        << es::twoMaps() << QList<FootnoteRecord>{footnote("Tower", "1"), footnote("hall", "2")};
}

void WordExportTest::titleBlockOnly() {
    QFETCH(QList<MapRecord>, maps);
    QFETCH(QList<FootnoteRecord>, footnotes);
    StoreFixture fx;
    es::write(fx.path("keep.vmd"), es::header(qint16(maps.size()), qint16(footnotes.size())), maps,
              footnotes);
    QVERIFY(es::exportFile(fx.path("keep.vmd"), fx.path("keep.doc")).ok());
    compareWithGolden(readAll(fx.path("keep.doc")), QStringLiteral("title-block.rtf"));
}

void WordExportTest::footnotesUnderTheirMaps_data() {
    QTest::addColumn<QStringList>("maps");
    QTest::addColumn<QList<FootnoteRecord>>("footnotes");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("file order within a map")
        << QStringList{"A", "B"}
        << QList<FootnoteRecord>{footnote("B", "1"), footnote("A", "2"), footnote("B", "3")}
        << QStringList{"heading A", "label 2", "heading B", "label 1", "label 3"};
    QTest::newRow("map without footnotes left out")
        << QStringList{"A", "B", "C"} << QList<FootnoteRecord>{footnote("B", "1")}
        << QStringList{"heading B", "label 1"};
    QTest::newRow("title of no map left out")
        << QStringList{"A"} << QList<FootnoteRecord>{footnote("Z", "1"), footnote("A", "2")}
        << QStringList{"heading A", "label 2"};
    QTest::newRow("titles compared exactly")
        << QStringList{"a", "A"} << QList<FootnoteRecord>{footnote("A", "1"), footnote("A ", "2")}
        << QStringList{"heading A", "label 1"};
    QTest::newRow("shared title under both maps")
        << QStringList{"A", "B", "A"}
        << QList<FootnoteRecord>{footnote("A", "1"), footnote("B", "2"), footnote("A", "3")}
        << QStringList{"heading A", "label 1",   "label 3", "heading B",
                       "label 2",   "heading A", "label 1", "label 3"};
}

void WordExportTest::footnotesUnderTheirMaps() {
    QFETCH(QStringList, maps);
    QFETCH(QList<FootnoteRecord>, footnotes);
    QFETCH(QStringList, expected);
    WordExport::Scenario scenario{es::header(qint16(maps.size()), qint16(footnotes.size())), maps,
                                  footnotes};
    RichTextBuffer buffer;
    WordExport::compose(scenario, buffer);
    QCOMPARE(headingsAndLabels(buffer), expected);
}

// The buffer starts empty at every export, so a second export over the
// first file, and a third under another name, hold the scenario once.
void WordExportTest::exportingTwiceGivesTheSameFile() {
    StoreFixture fx;
    es::writeSmall(fx.path("keep.vmd"));
    QVERIFY(es::exportFile(fx.path("keep.vmd"), fx.path("a.doc")).ok());
    const QByteArray first = readAll(fx.path("a.doc"));
    QVERIFY(es::exportFile(fx.path("keep.vmd"), fx.path("a.doc")).ok());
    QVERIFY(es::exportFile(fx.path("keep.vmd"), fx.path("b.doc")).ok());
    QCOMPARE(readAll(fx.path("a.doc")), first);
    QCOMPARE(readAll(fx.path("b.doc")), first);
    QCOMPARE(first.count("Dust, and the smell of wine."), 1);
}

// A scenario file as another program may have left it: every byte from
// 0x01 to 0xFF but the double quote in its texts, bare fields beside quoted
// ones, commas, braces, a backslash, and line breaks as CR LF, lone CR and
// lone LF. Two map titles differ only in a byte above 127; a bare map title
// and label lose their trailing spaces; the last footnote names no map.
QByteArray everyByteScenario() {
    QByteArray low;
    for (int b = 0x01; b < 0x80; ++b) {
        if (b != '"')
            low += char(b);
    }
    QByteArray high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high += char(b);
    const QByteArray header = "\"T\x80tre {x}\",\"Au, th\xf6r\",\"1/2/2024\","
                              "\"Start\r\nline\rtwo\nthree \\ {}\",3,4\r\n";
    const QByteArray maps = "\"Caf\xe9\",\"Town\",\"d\"\r\n"
                            "\"Caf\x80\",\"Town\",\"d\"\r\n"
                            "  H\xe4ll  ,Town,x\r\n";
    const QByteArray footnotes =
        "\"Caf\xe9\",\"1\",\"" + high.left(64) + "\",\"" + high.mid(64) + "\",\"" + low + "\"\r\n" +
        "\"Caf\x80\",  L\xe9 \xff  ,\"a,b\r\n\r\nc\",\"{\\}\",\"\x93q\x94\"\r\n"
        "H\xe4ll,\"2\",\"\",\"\",\"\"\r\n"
        "\"caf\xe9\",\"3\",\"x\",\"y\",\"z\"\r\n";
    return header + maps + footnotes;
}

// The document of such a file, compared whole: each byte comes out as the
// code page's character it stands for.
void WordExportTest::everyByteOfTheFile() {
    StoreFixture fx;
    writeAll(fx.path("bytes.vmd"), everyByteScenario());
    QVERIFY(es::exportFile(fx.path("bytes.vmd"), fx.path("bytes.doc")).ok());
    compareWithGolden(readAll(fx.path("bytes.doc")), QStringLiteral("every-byte.rtf"));
}

void WordExportTest::unreadableScenario_data() {
    QTest::addColumn<QByteArray>("bytes"); // empty: no file
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << int(StoreResult::Code::CannotOpen)
                             << QStringLiteral("Cannot open the file %1: ");
    QTest::newRow("fewer footnotes than counted")
        << QByteArray("\"K\",\"A\",\"D\",\"S\",1,2\r\n\"Hall\",\"Town\",\"\"\r\n"
                      "\"Hall\",\"1\",\"b\",\"r\",\"n\"\r\n")
        << int(StoreResult::Code::Damaged) << QStringLiteral("The file %1 is damaged at line 4: ");
    QTest::newRow("fewer maps than counted")
        << QByteArray("\"K\",\"A\",\"D\",\"S\",3,0\r\n\"Hall\",\"Town\",\"\"\r\n")
        << int(StoreResult::Code::Damaged) << QStringLiteral("The file %1 is damaged at line 3: ");
}

void WordExportTest::unreadableScenario() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QFETCH(QString, message);
    StoreFixture fx;
    const QString path = fx.path("keep.vmd");
    if (!bytes.isEmpty())
        writeAll(path, bytes);
    WordExport::Scenario scenario;
    const StoreResult r = WordExport::read(path, scenario);
    QCOMPARE(int(r.code), code);
    QCOMPARE(r.file, path);
    QVERIFY2(r.message.startsWith(message.arg(QDir::toNativeSeparators(path))),
             qPrintable(r.message));
}

// The paragraphs of the title block, as the rich-text control leaves them.
class RichTextBufferTest : public QObject {
    Q_OBJECT
private slots:
    void titleBlock();
    void lineBreaks_data();
    void lineBreaks();
    void alignmentFollowsTheInsertionPoint();
    void bytesGiveTheSameDocumentAsTheirText();
};

void RichTextBufferTest::titleBlock() {
    WordExport::Scenario scenario{es::header(0, 0), {}, {}};
    scenario.header.startingDescription = QStringLiteral("Start");
    RichTextBuffer buffer;
    WordExport::compose(scenario, buffer);
    struct Expected {
        QString text;
        Alignment alignment;
        int size;
        bool bold;
    };
    const Expected empty{{}, Alignment::Left, 12, false};
    const Expected emptyCentred{{}, Alignment::Centre, 14, true};
    QList<Expected> expected{empty, empty, empty};
    expected << Expected{QStringLiteral("The Keep"), Alignment::Centre, 20, true}
             << Expected{{}, Alignment::Centre, 20, true}
             << Expected{QStringLiteral("Ann Smith"), Alignment::Centre, 14, true};
    for (int i = 0; i < 8; ++i)
        expected << emptyCentred;
    expected << empty << Expected{QStringLiteral("Start"), Alignment::Left, 12, true}
             << Expected{{}, Alignment::Left, 12, true};

    const QList<RichTextBuffer::Paragraph> paragraphs = buffer.paragraphs();
    QCOMPARE(paragraphs.size(), expected.size() + 1); // and the open one after it
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const RichTextBuffer::Paragraph& p = paragraphs[i];
        const RichTextBuffer::CharFormat f = p.runs.isEmpty() ? p.mark : p.runs.first().format;
        QVERIFY2(p.text() == expected[i].text && p.alignment == expected[i].alignment &&
                     f.pointSize == expected[i].size && f.bold == expected[i].bold && !f.italic &&
                     !f.underline && p.mark == f,
                 qPrintable(QStringLiteral("paragraph %1").arg(i)));
    }
    QVERIFY(paragraphs.last().runs.isEmpty());
    QCOMPARE(paragraphs.last().alignment, Alignment::Left);
    QCOMPARE(buffer.format(), (RichTextBuffer::CharFormat{10, false, false, false}));
}

void RichTextBufferTest::lineBreaks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paragraphs");
    QTest::newRow("CR LF") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("CR") << "a\rb" << QStringList{"a", "b"};
    QTest::newRow("LF") << "a\nb" << QStringList{"a", "b"};
    QTest::newRow("empty paragraph") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("break at the end") << "a\r\n" << QStringList{"a", ""};
}

void RichTextBufferTest::lineBreaks() {
    QFETCH(QString, text);
    QFETCH(QStringList, paragraphs);
    RichTextBuffer buffer;
    buffer.setBold(true);
    buffer.insert(text);
    QStringList texts;
    for (const RichTextBuffer::Paragraph& p : buffer.paragraphs()) {
        texts << p.text();
        QVERIFY(p.mark.bold);
    }
    QCOMPARE(texts, paragraphs);
}

void RichTextBufferTest::alignmentFollowsTheInsertionPoint() {
    RichTextBuffer buffer;
    buffer.insert(QStringLiteral("left\r\nsplit"));
    buffer.setAlignment(Alignment::Centre); // the paragraph "split", not "left"
    buffer.insert(QStringLiteral(" off\r\ninherits\r\n"));
    buffer.setAlignment(Alignment::Left); // the new empty paragraph only
    buffer.insert(QStringLiteral("last"));
    QCOMPARE(buffer.alignment(), Alignment::Left);

    QStringList seen;
    for (const RichTextBuffer::Paragraph& p : buffer.paragraphs())
        seen << p.text() + (p.alignment == Alignment::Centre ? QStringLiteral(" |c")
                                                             : QStringLiteral(" |l"));
    QCOMPARE(seen, (QStringList{"left |l", "split off |c", "inherits |c", "last |l"}));
}

// Every byte from 0x00 to 0xFF; the line breaks among them (LF, then CR
// further on) split paragraphs, and the braces and the backslash need escapes.
QByteArray everyByte() {
    QByteArray bytes;
    for (int b = 0; b <= 0xFF; ++b)
        bytes += char(b);
    return bytes;
}

QByteArray rtfOf(const RichTextBuffer& buffer) {
    QByteArray rtf;
    QBuffer device(&rtf);
    device.open(QIODevice::WriteOnly);
    if (!RtfWriter::write(buffer, &device))
        return {};
    return rtf;
}

// Text inserted as Windows-1252 bytes makes the same paragraphs and the same
// document, byte for byte, as its decoded text inserted in the same steps.
// The byte texts are stretches of one array that they share.
void RichTextBufferTest::bytesGiveTheSameDocumentAsTheirText() {
    const QList<QByteArray> pieces{everyByte(), "a, b\r\n\r\nc", "\r\n",
                                   "{x}\\",     "\x80\xff\r",    "\n\x93q\x94"};
    const QByteArray storage = "<" + pieces.join('|') + ">";
    RichTextBuffer asText;
    RichTextBuffer asBytes;
    qsizetype from = 1;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        for (RichTextBuffer* b : {&asText, &asBytes}) {
            b->setFontSize(10 + 2 * int(i));
            b->setBold(i % 2 == 1);
            b->setItalic(i % 3 == 1);
            b->setUnderline(i % 3 == 2);
            b->setAlignment(i % 2 ? Alignment::Centre : Alignment::Left);
        }
        asText.insert(Cp1252::decode(pieces[i]));
        asBytes.insertCp1252(storage, QByteArrayView(storage).sliced(from, pieces[i].size()));
        from += pieces[i].size() + 1;
    }
    QStringList textParagraphs;
    for (const RichTextBuffer::Paragraph& p : asText.paragraphs())
        textParagraphs << p.text();
    QStringList byteParagraphs;
    for (const RichTextBuffer::Paragraph& p : asBytes.paragraphs())
        byteParagraphs << p.text();
    QCOMPARE(byteParagraphs.size(), 8);
    QCOMPARE(byteParagraphs, textParagraphs);
    const QByteArray rtf = rtfOf(asText);
    QVERIFY(rtf.contains("\\'80\\'81"));
    QCOMPARE(rtfOf(asBytes), rtf);
}

class RtfEscapingTest : public QObject {
    Q_OBJECT
private slots:
    void escaping_data();
    void escaping();
    void bytesEscapeAsTheirCharacters();
};

void RtfEscapingTest::escaping_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("rtf");
    QTest::newRow("plain") << "A door, 3 m." << QByteArray("A door, 3 m.");
    QTest::newRow("backslash") << "a\\b" << QByteArray("a\\\\b");
    QTest::newRow("braces") << "{x}" << QByteArray("\\{x\\}");
    QTest::newRow("Latin-1 letter") << QStringLiteral("caf\u00e9") << QByteArray("caf\\'e9");
    QTest::newRow("top of Latin-1") << QStringLiteral("\u00ff") << QByteArray("\\'ff");
    QTest::newRow("euro") << QStringLiteral("\u20ac5") << QByteArray("\\'805");
    QTest::newRow("curly quotes") << QStringLiteral("\u2018x\u2019") << QByteArray("\\'91x\\'92");
    QTest::newRow("tab") << "a\tb" << QByteArray("a\\tab b");
    QTest::newRow("control character") << QStringLiteral("a\u0001") << QByteArray("a\\'01");
    QTest::newRow("outside the code page") << QStringLiteral("\u03a9") << QByteArray("\\u937?");
    QTest::newRow("above 32767") << QStringLiteral("\uff21") << QByteArray("\\u-223?");
}

void RtfEscapingTest::escaping() {
    QFETCH(QString, text);
    QFETCH(QByteArray, rtf);
    QCOMPARE(RtfWriter::escaped(text), rtf);
}

// Each byte of the code page comes out as the character it stands for does,
// and a byte above 127 as itself in hexadecimal.
void RtfEscapingTest::bytesEscapeAsTheirCharacters() {
    for (int b = 0; b <= 0xFF; ++b) {
        const QByteArray byte(1, char(b));
        QCOMPARE(RtfWriter::escapedCp1252(byte), RtfWriter::escaped(Cp1252::decode(byte)));
    }
    QCOMPARE(RtfWriter::escapedCp1252("caf\xe9 {\\}\t\x80\x9f"),
             QByteArray("caf\\'e9 \\{\\\\\\}\\tab \\'80\\'9f"));
    QCOMPARE(RtfWriter::escapedCp1252(everyByte()),
             RtfWriter::escaped(Cp1252::decode(everyByte())));
}

VELLUM_TEST(WordExportTest);
VELLUM_TEST(RichTextBufferTest);
VELLUM_TEST(RtfEscapingTest);
#include "tst_wordexport.moc"
