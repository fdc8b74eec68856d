#include "output/WordExport.h"

#include "document/Cp1252.h"
#include "document/RecordReader.h"
#include "shell/AppState.h"

#include <QFile>
#include <QHash>

namespace vellum {

namespace {

using Alignment = RichTextBuffer::Alignment;

const QString kBreak = QStringLiteral("\r\n");

void breaks(RichTextBuffer& b, int count) {
    for (int i = 0; i < count; ++i)
        b.insert(kBreak);
}

void titleBlock(const ScenarioHeader& h, RichTextBuffer& b) {
    b.setAlignment(Alignment::Left);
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

void mapHeading(const QString& title, RichTextBuffer& b) {
    b.setFontSize(14);
    b.setBold(true);
    b.setUnderline(true);
    b.insert(title);
    breaks(b, 1);
    b.setBold(false);
    b.setUnderline(false);
    b.setFontSize(14);
}

void footnote(const FootnoteRecord& f, RichTextBuffer& b) {
    breaks(b, 1);

    b.setBold(true);
    b.setUnderline(true);
    b.setFontSize(18);
    b.insert(f.label);
    breaks(b, 1);

    b.setFontSize(10);
    breaks(b, 1);

    b.setUnderline(false);
    b.setBold(false);
    b.insert(f.beginning);
    breaks(b, 1);

    b.setFontSize(14);
    b.setBold(true);
    b.setItalic(true);
    b.insert(f.reading);
    breaks(b, 1);

    b.setBold(false);
    b.setItalic(false);
    b.setFontSize(10);
    b.insert(f.nonRead);
    breaks(b, 1);
}

} // namespace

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
    // Of a map only the title is used, so the rest is not decoded.
    QList<QByteArray> fields;
    for (int i = 0; i < out.header.mapCount; ++i) {
        if (!reader.readFields(3, fields))
            return damaged();
        out.mapTitles.append(Cp1252::decode(fields[0]));
    }
    if (!fields.isEmpty())
        s.lastMapRecord = RecordReader::toMap(fields);
    out.footnotes.resize(qMax<qsizetype>(0, out.header.footnoteCount));
    for (FootnoteRecord& footnote : out.footnotes) {
        if (!reader.readFootnote(footnote))
            return damaged();
    }
    if (!out.footnotes.isEmpty())
        s.lastFootnoteRecord = out.footnotes.last();
    return StoreResult::success();
}

void WordExport::compose(const Scenario& scenario, RichTextBuffer& buffer) {
    titleBlock(scenario.header, buffer);
    buffer.setFontSize(10);

    // Footnotes grouped by map title in one pass, keeping file order, in
    // place of a reading of every footnote for every map.
    QHash<QString, QList<qsizetype>> byTitle;
    for (const QString& title : scenario.mapTitles)
        byTitle.insert(title, {});
    for (qsizetype i = 0; i < scenario.footnotes.size(); ++i) {
        const auto group = byTitle.find(scenario.footnotes[i].mapTitle);
        if (group != byTitle.end())
            group->append(i);
    }

    for (const QString& title : scenario.mapTitles) {
        const QList<qsizetype>& group = byTitle[title];
        if (group.isEmpty())
            continue;
        mapHeading(title, buffer);
        for (qsizetype i : group)
            footnote(scenario.footnotes[i], buffer);
    }
}

} // namespace vellum
