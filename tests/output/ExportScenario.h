#pragma once

#include "document/RecordWriter.h"
#include "output/RichTextBuffer.h"
#include "output/RtfWriter.h"
#include "output/WordExport.h"

#include <QFile>
#include <QList>
#include <QString>

// Scenario files written the way the program writes them, and the document
// export run on them, for the export tests.
namespace export_scenario {

inline vellum::ScenarioHeader header(qint16 maps, qint16 footnotes) {
    return {QStringLiteral("The Keep"),
            QStringLiteral("Ann Smith"),
            QStringLiteral("1/2/2024"),
            QStringLiteral("It begins at the gate,\r\nwhere the road ends."),
            maps,
            footnotes};
}

inline void write(const QString& path, const vellum::ScenarioHeader& h,
                  const QList<vellum::MapRecord>& maps,
                  const QList<vellum::FootnoteRecord>& footnotes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    vellum::RecordWriter writer(&file);
    writer.writeHeader(h);
    for (const vellum::MapRecord& m : maps)
        writer.writeMap(m);
    for (const vellum::FootnoteRecord& f : footnotes)
        writer.writeFootnote(f);
}

inline QList<vellum::MapRecord> twoMaps() {
    return {{QStringLiteral("Hall"), QStringLiteral("Town"), QStringLiteral("The great hall")},
            {QStringLiteral("Cellar"), QStringLiteral("Town"), QStringLiteral("Dark")}};
}

// In file order: a footnote of the hall, one of the cellar, another of the
// hall. The first one's non-read description runs over two lines with a
// comma and an accented letter; the last one's is empty.
inline QList<vellum::FootnoteRecord> threeFootnotes() {
    return {{QStringLiteral("Hall"), QStringLiteral("1"), QStringLiteral("A long table."),
             QStringLiteral("Dust, and the smell of wine."),
             QStringLiteral("The steward hides\r\nunder the table, in the caf\u00e9's crate.")},
            {QStringLiteral("Cellar"), QStringLiteral("A"), QStringLiteral("Barrels."),
             QStringLiteral("Wet stone."), QStringLiteral("Nothing here.")},
            {QStringLiteral("Hall"), QStringLiteral("2"),
             QStringLiteral("{Braces} and a back\\slash"), QStringLiteral("Read this aloud."),
             QString()}};
}

// Two maps, three footnotes.
inline void writeSmall(const QString& path) {
    write(path, header(2, 3), twoMaps(), threeFootnotes());
}

// The document export without its window: read, compose, write.
inline vellum::StoreResult exportFile(const QString& scenario, const QString& document,
                                      vellum::RichTextBuffer* composed = nullptr) {
    vellum::WordExport::Scenario read;
    if (vellum::StoreResult r = vellum::WordExport::read(scenario, read); !r.ok())
        return r;
    vellum::RichTextBuffer buffer;
    vellum::WordExport::compose(read, buffer);
    if (composed)
        *composed = buffer;
    return vellum::RtfWriter::save(buffer, document);
}

} // namespace export_scenario
