/*
 * Builds the exported document of a scenario in two steps. read fills a Scenario from the file,
 * keeping map titles and footnote fields as the file's bytes, and leaves the last header, map and
 * footnote record read in the shared app state. The Scenario constructor builds the same from
 * texts in memory. compose then writes the title block into an empty buffer, and under each map
 * its heading and footnotes, setting format and alignment before each insertion so the text takes
 * them.
 */
#include "output/WordExport.h"

#include "document/Cp1252.h"
#include "document/FieldText.h"
#include "document/RecordReader.h"
#include "shell/AppState.h"

#include <QFile>
#include <QHash>

namespace vellum {

namespace {

using Alignment = RichTextBuffer::Alignment;

// Each insertion ends one paragraph; breaks with no text between them make empty paragraphs whose
// height comes from the format set at the break.
const QString kBreak = QStringLiteral("\r\n");

void breaks(RichTextBuffer& b, int count) {
    for (int i = 0; i < count; ++i)
        b.insert(kBreak);
}

void titleBlock(const ScenarioHeader& h, RichTextBuffer& b) {
    b.setAlignment(Alignment::Left);
    // Three empty paragraphs in the buffer's current format, the default one in an empty buffer,
    // push the title down the page.
    breaks(b, 3);

    b.setFontSize(20);
    b.setBold(true);
    b.setAlignment(Alignment::Centre);
    b.insert(h.workingTitle);
    breaks(b, 2);

    b.setFontSize(14);
    b.setAlignment(Alignment::Centre);
    b.insert(h.author);
    breaks(b, 9);

    b.setAlignment(Alignment::Centre);
    b.setBold(false);
    b.setAlignment(Alignment::Left);
    b.setFontSize(12);
    breaks(b, 1);

    b.setBold(true);
    b.setAlignment(Alignment::Left);
    b.setUnderline(false);
    b.insert(h.startingDescription);
    breaks(b, 2);

    b.setUnderline(false);
    b.setAlignment(Alignment::Left);
    b.setBold(false);
}

void mapHeading(const QByteArray& title, RichTextBuffer& b) {
    b.setFontSize(14);
    b.setBold(true);
    b.setUnderline(true);
    b.insertCp1252(title);
    breaks(b, 1);
    b.setBold(false);
    b.setUnderline(false);
    b.setFontSize(14);
}

void footnote(const WordExport::Scenario::Footnote& f, RichTextBuffer& b) {
    breaks(b, 1);

    b.setBold(true);
    b.setUnderline(true);
    b.setFontSize(18);
    // All four texts are slices of the footnote's one allocation, which the buffer shares rather
    // than copying.
    b.insertCp1252(f.bytes(), f.label());
    breaks(b, 1);

    // An empty 10-point paragraph: a short blank line between the label and the beginning.
    b.setFontSize(10);
    breaks(b, 1);

    b.setUnderline(false);
    b.setBold(false);
    b.insertCp1252(f.bytes(), f.beginning());
    breaks(b, 1);

    b.setFontSize(14);
    b.setBold(true);
    b.setItalic(true);
    b.insertCp1252(f.bytes(), f.reading());
    breaks(b, 1);

    b.setBold(false);
    b.setItalic(false);
    b.setFontSize(10);
    b.insertCp1252(f.bytes(), f.nonRead());
    breaks(b, 1);
}

} // namespace

// m_starts[0] stays 0 and each later start adds one field's length: fields of 3, 0, 5, 2 and 4
// bytes give 0, 3, 3, 8, 10, 14, so an empty field is an empty slice.
WordExport::Scenario::Footnote::Footnote(const QList<QByteArray>& fields) {
    Q_ASSERT(fields.size() == kFields);
    for (int i = 0; i < kFields; ++i)
        m_starts[i + 1] = m_starts[i] + fields[i].size();
    m_bytes.reserve(m_starts[kFields]);
    for (const QByteArray& field : fields)
        m_bytes.append(field);
}

WordExport::Scenario::Scenario(const ScenarioHeader& header, const QStringList& mapTitles,
                               const QList<FootnoteRecord>& footnotes)
    : header(header) {
    for (const QString& title : mapTitles)
        this->mapTitles.append(FieldText::bytes(title));
    for (const FootnoteRecord& f : footnotes) {
        this->footnotes.append(Footnote({FieldText::bytes(f.mapTitle), FieldText::bytes(f.label),
                                         FieldText::bytes(f.beginning), FieldText::bytes(f.reading),
                                         FieldText::bytes(f.nonRead)}));
    }
}

StoreResult WordExport::read(const QString& scenarioPath, Scenario& out) {
    out = {};
    QFile file(scenarioPath);
    if (!file.open(QIODevice::ReadOnly))
        return StoreResult::cannotOpen(scenarioPath, file.errorString());
    RecordReader reader(&file);
    AppState& s = app();
    const auto damaged = [&] {
        return StoreResult::damaged(scenarioPath, reader.errorLine(), reader.errorString());
    };
    if (!reader.readHeader(out.header))
        return damaged();
    s.lastHeader = out.header;
    // Of a map only the title is used.
    QList<QByteArray> fields;
    // fields is reused by every read, so after this loop it holds the last map's three fields; the
    // map record must be taken before the footnote loop overwrites them.
    for (int i = 0; i < out.header.mapCount; ++i) {
        if (!reader.readFields(3, fields))
            return damaged();
        out.mapTitles.append(fields[0]);
    }
    if (!fields.isEmpty())
        s.lastMapRecord = RecordReader::toMap(fields);
    out.footnotes.reserve(out.header.footnoteCount);
    for (int i = 0; i < out.header.footnoteCount; ++i) {
        if (!reader.readFields(Scenario::Footnote::kFields, fields))
            return damaged();
        out.footnotes.append(Scenario::Footnote(fields));
    }
    if (out.header.footnoteCount > 0)
        s.lastFootnoteRecord = RecordReader::toFootnote(fields);
    return StoreResult::success();
}

void WordExport::compose(const Scenario& scenario, RichTextBuffer& buffer) {
    titleBlock(scenario.header, buffer);
    buffer.setFontSize(10);

    // Footnotes grouped by map title in one pass, keeping file order, in
    // place of a reading of every footnote for every map: each map title
    // leads to its first footnote, each footnote to the next of its title.
    QHash<QByteArrayView, qsizetype> first;
    first.reserve(scenario.mapTitles.size());
    // A title two maps share keeps one key, so both maps follow the same chain.
    for (const QByteArray& title : scenario.mapTitles)
        first.insert(title, -1);
    QList<qsizetype> next(scenario.footnotes.size(), -1);
    // Walked from the end so that each footnote goes in front of its title's chain: footnotes 0
    // and 2 of title A give next[2] = -1 and first[A] = 2, then next[0] = 2 and first[A] = 0, so 0
    // comes before 2.
    for (qsizetype i = scenario.footnotes.size() - 1; i >= 0; --i) {
        const auto title = first.find(scenario.footnotes[i].mapTitle());
        if (title != first.end()) {
            next[i] = *title;
            *title = i;
        }
    }

    for (const QByteArray& title : scenario.mapTitles) {
        qsizetype i = first.value(title);
        // -1 means no footnote names this map, so it gets no heading.
        if (i < 0)
            continue;
        mapHeading(title, buffer);
        for (; i >= 0; i = next[i])
            footnote(scenario.footnotes[i], buffer);
    }
}

} // namespace vellum
