/*
 * Rewrites a scenario through trash.bak in two passes. Pass 1 reads the scenario, applies Change
 * to the header and the field lists, appends any added records, and writes trash.bak. Pass 2 reads
 * trash.bak back, lets copyHeader adjust its header, and copies the records as raw bytes into an
 * AtomicFile over the scenario before committing. Pass 2 starts only after pass 1 has fully
 * succeeded. app().lastHeader and the last-record globals are updated only after the commit.
 * firstMap writes a header plus one map without reading any records.
 */
#include "document/ScenarioRewrite.h"

#include "document/AtomicFile.h"
#include "document/FileOutput.h"
#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "document/WorkingFiles.h"
#include "shell/AppState.h"

#include <QFile>

namespace vellum {

namespace {

using Fields = QList<QByteArray>;
using FieldChange = std::function<void(Fields&)>;

// Uses the reader's own error line and message.
StoreResult readFailure(const QString& file, const RecordReader& reader) {
    return StoreResult::damaged(file, reader.errorLine(), reader.errorString());
}

StoreResult openForReading(QFile& file) {
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return StoreResult::cannotOpen(file.fileName(), file.errorString());
    return StoreResult::success();
}

StoreResult openTemporaryCopy(FileOutput& file) {
    // Truncates trash.bak, so any earlier content is lost as soon as the open succeeds.
    if (!file.openFile(WorkingFiles::temporaryCopy(), FileOutput::Mode::Truncate))
        return StoreResult::cannotWrite(WorkingFiles::temporaryCopy(), file.errorString());
    return StoreResult::success();
}

// A failure from either step is reported against trash.bak, with the output file's error text.
StoreResult finish(RecordWriter& writer, FileOutput& file) {
    if (!writer.flush() || !file.finish())
        return StoreResult::cannotWrite(WorkingFiles::temporaryCopy(), file.errorString());
    return StoreResult::success();
}

// Copies `count` records; `fields` keeps the last one (after its change).
bool copyRecords(RecordReader& in, RecordWriter& out, int count, qsizetype fieldCount,
                 const FieldChange& change, Fields& fields) {
    // `fields` is reused across iterations. A count of 0 succeeds and leaves it as it was.
    for (int i = 0; i < count; ++i) {
        if (!in.readFields(fieldCount, fields))
            return false;
        if (change)
            change(fields);
        out.writeFields(fields);
    }
    return true;
}

StoreResult passOne(const QString& path, const ScenarioRewrite::Change& change) {
    QFile in(path);
    if (StoreResult r = openForReading(in); !r.ok())
        return r;
    RecordReader reader(&in);
    ScenarioHeader old;
    if (!reader.readHeader(old))
        return readFailure(path, reader);
    // The change works on a copy; `old` keeps the counts that say how many records to read.
    ScenarioHeader header = old;
    if (change.header) {
        // A refusal here returns before trash.bak is opened, so nothing is written.
        if (StoreResult r = change.header(header); !r.ok())
            return r;
    }
    FileOutput out;
    if (StoreResult r = openTemporaryCopy(out); !r.ok())
        return r;
    RecordWriter writer(&out);
    writer.writeHeader(header);
    Fields fields;
    // Reads old.mapCount records, not the changed count. Example for addMap: 3 maps are copied, 1
    // is appended, and the header says 4.
    if (!copyRecords(reader, writer, old.mapCount, 3, change.map, fields))
        return readFailure(path, reader);
    // The added map goes after the old maps and before any footnote, keeping maps ahead of
    // footnotes.
    if (change.addedMap)
        writer.writeMap(*change.addedMap);
    if (!copyRecords(reader, writer, old.footnoteCount, 5, change.footnote, fields))
        return readFailure(path, reader);
    if (change.addedFootnote)
        writer.writeFootnote(*change.addedFootnote);
    return finish(writer, out);
}

StoreResult passTwo(const QString& path, const ScenarioRewrite::Change& change) {
    QFile in(WorkingFiles::temporaryCopy());
    if (StoreResult r = openForReading(in); !r.ok())
        return r;
    RecordReader reader(&in);
    ScenarioHeader header;
    // This header's counts decide how many records pass 2 copies.
    if (!reader.readHeader(header))
        return readFailure(in.fileName(), reader);
    if (change.copyHeader)
        change.copyHeader(header);
    // trash.bak holds the whole new content: where no file can be made
    // beside the scenario, it may be rewritten in place.
    AtomicFile out(path, AtomicFile::Fallback::InPlace);
    if (StoreResult r = out.open(); !r.ok())
        return r;
    RecordWriter writer(out.device());
    writer.writeHeader(header);
    // trash.bak is as pass 1 wrote it: its records are read through, to be
    // sure they are all there, and copied as they stand.
    const RecordReader::ByteSink copy = [&writer](const char* bytes, qsizetype size) {
        writer.writeRecordBytes(bytes, size);
    };
    Fields lastMap, lastFootnote;
    // A short temporary copy leaves the scenario file as it was.
    if (!reader.passRecords(header.mapCount, 3, copy, lastMap) ||
        !reader.passRecords(header.footnoteCount, 5, copy, lastFootnote))
        return readFailure(in.fileName(), reader);
    if (!writer.flush())
        return StoreResult::cannotWrite(path, writer.errorString());
    // The in-memory state is updated only after the commit succeeds.
    if (StoreResult r = out.commit(); !r.ok())
        return r;
    app().lastHeader = header;
    // lastMap is filled only when at least one map was passed; with a count of 0 the previous
    // lastMapRecord stays.
    if (header.mapCount > 0)
        app().lastMapRecord = RecordReader::toMap(lastMap);
    if (header.footnoteCount > 0)
        app().lastFootnoteRecord = RecordReader::toFootnote(lastFootnote);
    return StoreResult::success();
}

} // namespace

StoreResult ScenarioRewrite::run(const QString& scenarioPath, const Change& change) {
    // The check comes first, since passOne truncates trash.bak and passTwo then writes the
    // scenario.
    if (WorkingFiles::isWorkingFile(scenarioPath))
        return StoreResult::workingFile(scenarioPath);
    if (StoreResult r = passOne(scenarioPath, change); !r.ok())
        return r;
    return passTwo(scenarioPath, change);
}

StoreResult ScenarioRewrite::firstMap(const QString& scenarioPath, const MapRecord& map) {
    if (WorkingFiles::isWorkingFile(scenarioPath))
        return StoreResult::workingFile(scenarioPath);
    QFile in(scenarioPath);
    if (StoreResult r = openForReading(in); !r.ok())
        return r;
    RecordReader reader(&in);
    ScenarioHeader header;
    if (!reader.readHeader(header))
        return readFailure(scenarioPath, reader);
    // The scenario is closed before AtomicFile opens the same path, which may rewrite it in place.
    in.close();
    // The footnote count stays as read; addMap calls this only when it is 0.
    header.mapCount = 1;

    // Header and appended record go out in one atomic write, so no
    // interruption leaves a header announcing a map that is not there; where
    // the folder takes no new file, in place once trash.bak holds them both.
    AtomicFile out(scenarioPath, AtomicFile::Fallback::InPlace);
    if (StoreResult r = out.open(); !r.ok())
        return r;

    FileOutput copy;
    if (StoreResult r = openTemporaryCopy(copy); !r.ok())
        return r;
    RecordWriter copyWriter(&copy);
    copyWriter.writeHeader(header);
    // trash.bak gets the map too only for an in-place write, so that it then holds the whole new
    // content.
    if (out.inPlace())
        copyWriter.writeMap(map);
    // trash.bak is finished before the scenario is written.
    if (StoreResult r = finish(copyWriter, copy); !r.ok())
        return r;

    RecordWriter writer(out.device());
    writer.writeHeader(header);
    writer.writeMap(map);
    if (!writer.flush())
        return StoreResult::cannotWrite(scenarioPath, writer.errorString());
    if (StoreResult r = out.commit(); !r.ok())
        return r;
    app().lastHeader = header;
    app().lastMapRecord = map;
    return StoreResult::success();
}

} // namespace vellum
