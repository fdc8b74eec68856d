/*
 * Exports the small scenario, has LibreOffice convert the resulting document to flat OpenDocument,
 * and checks that the word processor shows every paragraph with the same text, alignment, point
 * size, bold, italic and underline that the export composed. Both sides are reduced to lists of
 * Shown values: paragraphsOf(QByteArray) reads the converted XML in one pass, and
 * paragraphsOf(RichTextBuffer) reads the composed buffer. While that pass runs, style elements
 * fill a table of StyleProperties keyed by style name, and each text:p takes its paragraph style
 * overlaid by its first span's style. describe turns the lists into strings, so a failing
 * comparison prints readable rows. The test is skipped when soffice cannot be found.
 */
#include "../document/StoreFixture.h"
#include "ExportScenario.h"
#include "TestFixtures.h"
#include "TestRegistry.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

using namespace vellum;
namespace es = export_scenario;

namespace {

// A paragraph as the word processor shows it.
struct Shown {
    QString text;
    bool centred = false;
    // Whole points: 0 when the style gives no size, and a fractional size is truncated.
    int size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    // The defaulted equality compares all six fields, so each QCOMPARE of Shown values checks the
    // text and every format at once.
    bool operator==(const Shown&) const = default;
    // For example "\"Ann Smith\" centred 14pt bold"; each flag is appended with a leading space,
    // and only when it is set.
    QString describe() const {
        return QStringLiteral("\"%1\" %2 %3pt%4%5%6")
            .arg(text, centred ? QStringLiteral("centred") : QStringLiteral("left"))
            .arg(size)
            .arg(bold ? QStringLiteral(" bold") : QString(),
                 italic ? QStringLiteral(" italic") : QString(),
                 underline ? QStringLiteral(" underlined") : QString());
    }
};

// Text and paragraph properties of one automatic style; unset ones stay empty.
struct StyleProperties {
    // Raw attribute values as the XML gives them, for example "center", "12pt", "bold", "italic",
    // "solid".
    QString align, size, weight, slant, underline;

    // Only the non-empty properties of other replace ours. A span that sets just the weight
    // therefore keeps the paragraph's alignment and size.
    void overlay(const StyleProperties& other) {
        for (auto [mine, theirs] : {std::pair{&align, &other.align},
                                    {&size, &other.size},
                                    {&weight, &other.weight},
                                    {&slant, &other.slant},
                                    {&underline, &other.underline}}) {
            if (!theirs->isEmpty())
                *mine = *theirs;
        }
    }
    // The size "14pt" has "pt" removed, becomes 14.0 and then 14; "10.5pt" gives 10. Any underline
    // style except "none" counts as underlined.
    Shown shown(const QString& text) const {
        return {text,
                align == QLatin1String("center"),
                int(QString(size).remove(QLatin1String("pt")).toDouble()),
                weight == QLatin1String("bold"),
                slant == QLatin1String("italic"),
                !underline.isEmpty() && underline != QLatin1String("none")};
    }
};

// Fields whose attribute is absent keep their value. The paragraph-properties and text-properties
// elements of one style therefore add up in the same entry.
void readProperties(QXmlStreamReader& xml, StyleProperties& into) {
    const QXmlStreamAttributes a = xml.attributes();
    const auto take = [&a](QString& field, const char* name) {
        for (const QXmlStreamAttribute& attribute : a) {
            if (attribute.qualifiedName() == QLatin1String(name))
                field = attribute.value().toString();
        }
    };
    take(into.align, "fo:text-align");
    take(into.size, "fo:font-size");
    take(into.weight, "fo:font-weight");
    take(into.slant, "fo:font-style");
    take(into.underline, "style:text-underline-style");
}

// The paragraphs of a flat OpenDocument text, each with the text properties
// of its paragraph style overlaid by those of its first span.
QList<Shown> paragraphsOf(const QByteArray& fodt) {
    QHash<QString, StyleProperties> styles;
    QList<Shown> out;
    QXmlStreamReader xml(fodt);
    // Name of the style:style most recently opened; the properties elements that follow are filed
    // under it.
    QString style;
    StyleProperties paragraph;
    QString text;
    bool inParagraph = false;
    bool spanSeen = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        if (xml.isStartElement() && name == QLatin1String("style:style")) {
            style = xml.attributes().value(QLatin1String("style:name")).toString();
        } else if (xml.isStartElement() && (name == QLatin1String("style:paragraph-properties") ||
                                            name == QLatin1String("style:text-properties"))) {
            // operator[] creates the entry on first use.
            readProperties(xml, styles[style]);
        } else if (xml.isStartElement() && name == QLatin1String("text:p")) {
            inParagraph = true;
            spanSeen = false;
            text.clear();
            // A copy of the paragraph's named style. A missing or unknown name gives empty
            // properties: left aligned, size 0, plain.
            paragraph =
                styles.value(xml.attributes().value(QLatin1String("text:style-name")).toString());
        } else if (inParagraph && xml.isStartElement() && name == QLatin1String("text:span") &&
                   !spanSeen) {
            // Only the first span of a paragraph is overlaid; the formats of later spans are
            // ignored.
            spanSeen = true;
            paragraph.overlay(
                styles.value(xml.attributes().value(QLatin1String("text:style-name")).toString()));
        } else if (inParagraph && xml.isCharacters()) {
            // Characters inside spans are appended as well, so the text is the paragraph's whole
            // text.
            text += xml.text();
        } else if (xml.isEndElement() && name == QLatin1String("text:p")) {
            inParagraph = false;
            out << paragraph.shown(text);
        }
    }
    return out;
}

// The same paragraphs as the document export composed them.
QList<Shown> paragraphsOf(const RichTextBuffer& buffer) {
    QList<Shown> out;
    for (const RichTextBuffer::Paragraph& p : buffer.paragraphs()) {
        // Skips the still-open paragraph after the last break, which has no runs. An ended empty
        // paragraph is kept, since the converted document holds one too.
        if (!p.ended && p.runs.isEmpty())
            continue;
        // An empty paragraph has no runs, so its format is read from its mark.
        const RichTextBuffer::CharFormat f = p.runs.isEmpty() ? p.mark : p.runs.first().format;
        out << Shown{p.text(),    p.alignment == RichTextBuffer::Alignment::Centre,
                     f.pointSize, f.bold,
                     f.italic,    f.underline};
    }
    return out;
}

QStringList describe(const QList<Shown>& paragraphs) {
    QStringList out;
    for (const Shown& p : paragraphs)
        out << p.describe();
    return out;
}

} // namespace

// The exported document opened in a word processor: LibreOffice converts it
// to flat OpenDocument, and every paragraph must come out in the order and
// with the formats the export gave it.
class WordProcessorTest : public QObject {
    Q_OBJECT
private slots:
    void documentOpensInAWordProcessor();
};

void WordProcessorTest::documentOpensInAWordProcessor() {
    // findExecutable searches the PATH; an empty result means soffice was not found.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("soffice is not installed (package libreoffice-writer-nogui): the document is not "
              "checked in a word processor");
    StoreFixture fx;
    es::writeSmall(fx.path("keep.vmd"));
    RichTextBuffer composed;
    // The name keeps its space and capitals; the converter writes the same base name with .fodt
    // into the out folder, as read below.
    const QString document = fx.path("KEEP .doc");
    // Passing &composed hands back the buffer the export wrote, for the comparison with what the
    // word processor shows.
    QVERIFY(es::exportFile(fx.path("keep.vmd"), document, &composed).ok());

    // A profile of its own, so that runs side by side do not meet.
    QProcess office;
    // Merged channels, so office.readAll() also holds soffice's error output for the failure
    // message.
    office.setProcessChannelMode(QProcess::MergedChannels);
    // UserInstallation takes a URL, hence the local path is turned into a file URL.
    office.start(soffice, {QStringLiteral("--headless"),
                           QStringLiteral("-env:UserInstallation=") +
                               QUrl::fromLocalFile(fx.path("profile")).toString(),
                           QStringLiteral("--convert-to"), QStringLiteral("fodt"),
                           QStringLiteral("--outdir"), fx.path("out"), document});
    // Waits at most 180000 ms (three minutes).
    QVERIFY2(office.waitForFinished(180000), "soffice did not finish");
    const QByteArray converted = readAll(fx.path("out/KEEP .fodt"));
    // A missing or empty converted file fails with soffice's own output as the message.
    QVERIFY2(!converted.isEmpty(), office.readAll().constData());

    const QList<Shown> shown = paragraphsOf(converted);
    QCOMPARE(describe(shown), describe(paragraphsOf(composed)));

    // And what that means for the reader: the title block, then the
    // footnotes under their maps in file order.
    QStringList headingsAndLabels;
    // Bold, underlined and non-empty: the map headings at 14 points and the footnote labels at 18
    // points.
    for (const Shown& p : shown) {
        if (p.bold && p.underline && !p.text.isEmpty())
            headingsAndLabels << QString::number(p.size) + QLatin1Char(' ') + p.text;
    }
    // Hall with its footnotes 1 and 2, then Cellar with A.
    QCOMPARE(headingsAndLabels, (QStringList{"14 Hall", "18 1", "18 2", "14 Cellar", "18 A"}));
    // Returns the first paragraph with exactly that text. When there is none it returns a default
    // Shown with empty text and size 0, which fails the comparison.
    const auto find = [&shown](const QString& text) {
        for (const Shown& p : shown)
            if (p.text == text)
                return p;
        return Shown{};
    };
    QCOMPARE(find("The Keep"), (Shown{"The Keep", true, 20, true, false, false}));
    QCOMPARE(find("Ann Smith"), (Shown{"Ann Smith", true, 14, true, false, false}));
    QCOMPARE(find("where the road ends."),
             (Shown{"where the road ends.", false, 12, true, false, false}));
    QCOMPARE(find("Dust, and the smell of wine."),
             (Shown{"Dust, and the smell of wine.", false, 14, true, true, false}));
    const QString accented = QStringLiteral("under the table, in the caf\u00e9's crate.");
    QCOMPARE(find(accented), (Shown{accented, false, 10, false, false, false}));
    // Only the size is checked here, at 10 points.
    QCOMPARE(find("{Braces} and a back\\slash").size, 10);
}

VELLUM_TEST(WordProcessorTest);
#include "tst_wordprocessor.moc"
