#pragma once

#include "document/FootnoteRecord.h"
#include "document/ScenarioHeader.h"
#include "document/StoreResult.h"
#include "output/RichTextBuffer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace vellum {

// The scenario as one document: the title block (working title, author,
// starting description), then for each map in file order that has
// footnotes its title as a heading and every footnote of that title in file
// order, label and three descriptions. Maps without footnotes and footnotes
// whose map title names no map are left out; footnotes of a title that two
// maps share appear under both.
class WordExport {
public:
    // What the document needs of a scenario file. The texts of maps and
    // footnotes stay in the file's Windows-1252 bytes, which the document
    // is written in: the bulk of the document is never decoded.
    struct Scenario {
        // A footnote's five fields in one allocation, which the texts of
        // the document share.
        class Footnote {
        public:
            static constexpr int kFields = 5;

            Footnote() = default;
            // Map title, label, beginning, reading and non-read description.
            explicit Footnote(const QList<QByteArray>& fields);

            // All five, one after another.
            const QByteArray& bytes() const { return m_bytes; }
            QByteArrayView mapTitle() const { return field(0); }
            QByteArrayView label() const { return field(1); }
            QByteArrayView beginning() const { return field(2); }
            QByteArrayView reading() const { return field(3); }
            QByteArrayView nonRead() const { return field(4); }

        private:
            QByteArrayView field(int i) const {
                return QByteArrayView(m_bytes).sliced(m_starts[i], m_starts[i + 1] - m_starts[i]);
            }

            QByteArray m_bytes;                            // the fields one after another
            std::array<qsizetype, kFields + 1> m_starts{}; // field i from m_starts[i] on
        };

        Scenario() = default;
        // Texts as the scenario file would hold them (see FieldText).
        Scenario(const ScenarioHeader& header, const QStringList& mapTitles,
                 const QList<FootnoteRecord>& footnotes);

        ScenarioHeader header;
        QList<QByteArray> mapTitles; // in file order
        QList<Footnote> footnotes;
    };

    // Reads the file once. A missing file or one shorter than its header's
    // counts fails with the file's name.
    static StoreResult read(const QString& scenarioPath, Scenario& out);
    // Builds the document into an empty buffer.
    static void compose(const Scenario& scenario, RichTextBuffer& buffer);
};

} // namespace vellum
