/*
 * Reads and changes a scenario file one whole operation at a time, opening, working and closing on
 * each call. Readers go through Opened, which opens the file and reads its header into
 * app().lastHeader. They then walk the records in file order: every map before any footnote.
 * Changes are built as a ScenarioRewrite::Change whose lambdas edit the header or the raw record
 * fields, and the two-pass rewrite applies them. Creating a scenario takes two calls in order:
 * writeNewHeader, then createFromTemporaryCopy.
 */
#include "document/ScenarioFile.h"

#include "document/AtomicFile.h"
#include "document/Cp1252.h"
#include "document/FieldText.h"
#include "document/FileOutput.h"
#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "document/ScenarioRewrite.h"
#include "document/WorkingFiles.h"
#include "shell/AppState.h"

#include <QFile>
#include <limits>

namespace vellum {

namespace {

// The counts are qint16, so 32767 is the ceiling. The checks below refuse when a count is already
// at this value, before raising it: a count of 32766 becomes 32767, while a count of 32767 is
// refused.
constexpr qint16 kMostRecords = std::numeric_limits<qint16>::max();

using Fields = QList<QByteArray>;

// The file opened for reading with its header read into app().lastHeader.
class Opened {
public:
    // m_file is declared before m_reader, so it is constructed first. m_result starts as success
    // and changes only if the open or the header read fails.
    explicit Opened(const QString& path) : m_file(path), m_reader(&m_file) {
        if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            m_result = StoreResult::cannotOpen(path, m_file.errorString());
        else if (!m_reader.readHeader(app().lastHeader))
            m_result = damaged();
    }
    // Takes the line and message of the reader's latest error. This serves a bad header as well as
    // any later bad record.
    StoreResult damaged() const {
        return StoreResult::damaged(m_file.fileName(), m_reader.errorLine(),
                                    m_reader.errorString());
    }
    const StoreResult& result() const { return m_result; }
    RecordReader& reader() { return m_reader; }

private:
    QFile m_file;
    RecordReader m_reader;
    StoreResult m_result;
};

// Reads exactly mapCount records, stopping at the first that cannot be read. Each record
// overwrites app().lastMapRecord, so on success it holds the last map. A count of 0 reads nothing
// and succeeds.
StoreResult readMapRecords(Opened& file, const ScenarioFile::MapVisitor& each) {
    for (int i = 0; i < app().lastHeader.mapCount; ++i) {
        if (!file.reader().readMap(app().lastMapRecord))
            return file.damaged();
        if (each)
            each(app().lastMapRecord);
    }
    return StoreResult::success();
}

// The stored bytes are decoded from Windows-1252 before comparing, and the QString comparison is
// case-sensitive.
bool sameText(const QByteArray& field, const QString& text) {
    return Cp1252::decode(field) == text;
}

} // namespace

StoreResult ScenarioFile::canBeScenario(const QString& path) {
    if (WorkingFiles::isWorkingFile(path))
        return StoreResult::workingFile(path);
    return StoreResult::success();
}

// The temporary Opened closes its file at the end of this statement, after its result has been
// copied out.
StoreResult ScenarioFile::readHeader(const QString& path) {
    return Opened(path).result();
}

StoreResult ScenarioFile::readMaps(const QString& path, const MapVisitor& each) {
    Opened file(path);
    if (!file.result().ok())
        return file.result();
    return readMapRecords(file, each);
}

StoreResult ScenarioFile::readFootnotes(const QString& path, const FootnoteVisitor& each) {
    Opened file(path);
    if (!file.result().ok())
        return file.result();
    // Footnotes follow the maps in the file, so the map records are read through with no visitor
    // first.
    if (StoreResult r = readMapRecords(file, {}); !r.ok())
        return r;
    for (int i = 0; i < app().lastHeader.footnoteCount; ++i) {
        if (!file.reader().readFootnote(app().lastFootnoteRecord))
            return file.damaged();
        if (each)
            each(app().lastFootnoteRecord);
    }
    return StoreResult::success();
}

StoreResult ScenarioFile::writeNewHeader(const ScenarioHeader& header) {
    const QString copy = WorkingFiles::temporaryCopy();
    FileOutput out;
    if (!out.openFile(copy, FileOutput::Mode::Truncate))
        return StoreResult::cannotWrite(copy, out.errorString());
    // The counts are zeroed on a copy, so the caller's header stays as it was. Example: a header
    // holding 3 maps is written with mapCount 0.
    ScenarioHeader fresh = header;
    fresh.mapCount = 0;
    fresh.footnoteCount = 0;
    RecordWriter writer(&out);
    writer.writeHeader(fresh);
    if (!writer.flush() || !out.finish())
        return StoreResult::cannotWrite(copy, out.errorString());
    return StoreResult::success();
}

StoreResult ScenarioFile::createFromTemporaryCopy(const QString& path) {
    // Refuses trash.bak itself as the target, which is also the file read back below.
    if (StoreResult r = canBeScenario(path); !r.ok())
        return r;
    // Reading trash.bak back checks that it holds a readable header and leaves that header in
    // app().lastHeader for the write.
    if (StoreResult r = readHeader(WorkingFiles::temporaryCopy()); !r.ok())
        return r;
    app().footnoteCount = app().lastHeader.footnoteCount;
    // trash.bak holds the whole content: the file may be written in place.
    AtomicFile out(path, AtomicFile::Fallback::InPlace);
    if (StoreResult r = out.open(); !r.ok())
        return r;
    RecordWriter writer(out.device());
    // Only the header is written, whatever follows it in trash.bak.
    writer.writeHeader(app().lastHeader);
    if (!writer.flush())
        return StoreResult::cannotWrite(path, writer.errorString());
    return out.commit();
}

StoreResult ScenarioFile::addMap(const QString& path, const MapRecord& map) {
    // Fills app().lastHeader, which the test below reads.
    if (StoreResult r = readHeader(path); !r.ok())
        return r;
    // The first-map procedure drops what follows the header. A header that
    // announces footnotes (never one the program wrote: it makes no footnote
    // without a map) keeps them through the ordinary rewrite.
    if (app().lastHeader.mapCount == 0 && app().lastHeader.footnoteCount == 0)
        return ScenarioRewrite::firstMap(path, map);
    ScenarioRewrite::Change change;
    // Runs in pass 1 on the header read from the file. Example: mapCount 5 becomes 6, and the new
    // record is appended after the 5 copied maps.
    change.header = [&path](ScenarioHeader& h) {
        if (h.mapCount >= kMostRecords)
            return StoreResult::countFull(path, QStringLiteral("maps"));
        ++h.mapCount;
        return StoreResult::success();
    };
    change.addedMap = map;
    return ScenarioRewrite::run(path, change);
}

StoreResult ScenarioFile::editMapDescription(const QString& path, const QString& title,
                                             const QString& description) {
    // The new description is converted to stored bytes once, not once per matching record.
    const QByteArray stored = FieldText::bytes(description);
    ScenarioRewrite::Change change;
    change.map = [&](Fields& f) {
        // A map record's fields are title, then f[1], then description. Every record with this
        // title is changed, repeats included. If no title matches, the file is rewritten
        // unchanged.
        if (sameText(f[0], title))
            f[2] = stored;
    };
    return ScenarioRewrite::run(path, change);
}

StoreResult ScenarioFile::editScenarioDescription(const QString& path, const QString& workingTitle,
                                                  const QString& author,
                                                  const QString& startingDescription) {
    ScenarioRewrite::Change change;
    // Only the header changes; with no record lambdas, every record is copied as it was.
    change.header = [&](ScenarioHeader& h) {
        h.workingTitle = workingTitle;
        h.author = author;
        h.startingDescription = startingDescription;
        return StoreResult::success();
    };
    return ScenarioRewrite::run(path, change);
}

StoreResult ScenarioFile::roomForFootnote() {
    // Checks the count held in memory, not the file, and names app().scenarioPath in the refusal.
    if (app().footnoteCount >= kMostRecords)
        return StoreResult::countFull(app().scenarioPath, QStringLiteral("footnotes"));
    return StoreResult::success();
}

StoreResult ScenarioFile::addFootnote(const QString& path, const FootnoteRecord& footnote) {
    qint16 count = 0;
    ScenarioRewrite::Change change;
    // Pass 1 leaves the header's footnoteCount as read and only records the new count. Example: a
    // file with 4 footnotes gives count 5, and trash.bak holds 5 footnotes under a header
    // announcing 4.
    change.header = [&](ScenarioHeader& h) {
        if (h.footnoteCount >= kMostRecords)
            return StoreResult::countFull(path, QStringLiteral("footnotes"));
        count = qint16(h.footnoteCount + 1);
        return StoreResult::success();
    };
    change.addedFootnote = footnote;
    // Pass 2 reads trash.bak's header, so the new count is set here. That makes passRecords copy
    // all 5 footnotes.
    change.copyHeader = [&count](ScenarioHeader& h) { h.footnoteCount = count; };
    StoreResult result = ScenarioRewrite::run(path, change);
    // The count in memory moves only once the scenario file has been committed.
    if (result.ok())
        app().footnoteCount = count;
    return result;
}

StoreResult ScenarioFile::editFootnote(const QString& path, const FootnoteRecord& edited) {
    // The three texts are converted once, outside the per-record lambda.
    const QByteArray beginning = FieldText::bytes(edited.beginning);
    const QByteArray reading = FieldText::bytes(edited.reading);
    const QByteArray nonRead = FieldText::bytes(edited.nonRead);
    ScenarioRewrite::Change change;
    change.footnote = [&](Fields& f) {
        // Fields 0 and 1 are map title and label; fields 2 to 4 are the three descriptions.
        if (sameText(f[0], edited.mapTitle) && sameText(f[1], edited.label)) {
            f[2] = beginning;
            f[3] = reading;
            f[4] = nonRead;
        }
    };
    return ScenarioRewrite::run(path, change);
}

} // namespace vellum
