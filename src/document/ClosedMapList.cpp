/*
 * Keeps the list of maps the user has closed in a working file, as three-field records whose first
 * field is the map title in Windows-1252. Readers walk the file through forEachRecord, which stops
 * at the end or at the first damaged record; writers either rewrite the whole file or append to
 * it, checking both the flush and the close. Adding a map copies its records from the scenario
 * file, and removing one goes through a copy file before the list is rewritten. AppState flags
 * record which of the two files exist, so deleteFiles removes only those.
 */
#include "document/ClosedMapList.h"

#include "document/Cp1252.h"
#include "document/FileOutput.h"
#include "document/RecordReader.h"
#include "document/RecordWriter.h"
#include "document/ScenarioFile.h"
#include "document/WorkingFiles.h"
#include "shell/AppState.h"

#include <QFile>
#include <functional>

namespace vellum {

namespace {

using Fields = QList<QByteArray>;

// Hands each record of a list file to `each` until the end or a damaged record.
void forEachRecord(const QString& path, const std::function<void(const Fields&)>& each) {
    QFile in(path);
    // A missing or unreadable list reads as empty.
    if (!in.open(QIODevice::ReadOnly))
        return;
    RecordReader reader(&in);
    Fields fields;
    // A record that cannot be read as three fields ends the walk, so no record after it is ever
    // seen.
    while (!reader.atEnd() && reader.readFields(3, fields))
        each(fields);
}

// Writes what is left and closes the file, checking both.
StoreResult finish(RecordWriter& writer, FileOutput& out, const QString& path) {
    if (!writer.flush() || !out.finish())
        return StoreResult::cannotWrite(path, out.errorString());
    return StoreResult::success();
}

StoreResult writeList(const QString& path, const QList<Fields>& records) {
    FileOutput out;
    if (!out.openFile(path, FileOutput::Mode::Truncate))
        return StoreResult::cannotWrite(path, out.errorString());
    RecordWriter writer(&out);
    for (const Fields& r : records)
        writer.writeFields(r);
    return finish(writer, out, path);
}

StoreResult appendMaps(const QList<MapRecord>& maps) {
    const QString path = WorkingFiles::closedMapList();
    // Checked before opening, because opening for append creates the file; the flag is set only
    // once the open has succeeded.
    const bool created = !QFile::exists(path);
    FileOutput out;
    if (!out.openFile(path, FileOutput::Mode::Append))
        return StoreResult::cannotWrite(path, out.errorString());
    if (created)
        app().mapListExists = true;
    RecordWriter writer(&out);
    for (const MapRecord& m : maps)
        writer.writeMap(m);
    return finish(writer, out, path);
}

} // namespace

StoreResult ClosedMapList::create() {
    app().mapListExists = true;
    return writeList(WorkingFiles::closedMapList(), {});
}

QList<MapRecord> ClosedMapList::records() {
    QList<MapRecord> list;
    forEachRecord(WorkingFiles::closedMapList(),
                  [&](const Fields& f) { list.append(RecordReader::toMap(f)); });
    return list;
}

bool ClosedMapList::contains(const QString& title) {
    bool found = false;
    forEachRecord(WorkingFiles::closedMapList(),
                  [&](const Fields& f) { found = found || Cp1252::decode(f[0]) == title; });
    return found;
}

QSet<QString> ClosedMapList::titles() {
    QSet<QString> set;
    forEachRecord(WorkingFiles::closedMapList(),
                  [&](const Fields& f) { set.insert(Cp1252::decode(f[0])); });
    return set;
}

StoreResult ClosedMapList::addOnUserClose(const QString& scenarioPath, const QString& caption) {
    StoreResult result;
    // A title already listed is not added twice, yet closedMapsPending still counts this close.
    if (!contains(caption)) {
        QList<MapRecord> matching;
        result = ScenarioFile::readMaps(scenarioPath, [&](const MapRecord& m) {
            if (m.title == caption)
                matching.append(m);
        });
        // If the scenario file cannot be read, nothing is appended and that failure is returned.
        if (result.ok())
            result = appendMaps(matching);
    }
    app().closedMapsPending += 1;
    return result;
}

StoreResult ClosedMapList::remove(const QString& title) {
    QList<Fields> kept;
    forEachRecord(WorkingFiles::closedMapList(), [&](const Fields& f) {
        if (Cp1252::decode(f[0]) != title)
            kept.append(f);
    });
    app().mapListCopyExists = true;
    // The kept records go to the copy first, then are read back and written over the list; if the
    // copy fails, the list is left untouched.
    if (StoreResult r = writeList(WorkingFiles::closedMapCopy(), kept); !r.ok())
        return r;
    kept.clear();
    forEachRecord(WorkingFiles::closedMapCopy(), [&](const Fields& f) { kept.append(f); });
    return writeList(WorkingFiles::closedMapList(), kept);
}

void ClosedMapList::deleteFiles(bool clearFlags) {
    if (app().mapListExists)
        WorkingFiles::remove(WorkingFiles::closedMapList());
    if (app().mapListCopyExists)
        WorkingFiles::remove(WorkingFiles::closedMapCopy());
    // Without clearFlags the flags still say the files exist.
    if (clearFlags) {
        app().mapListExists = false;
        app().mapListCopyExists = false;
    }
}

} // namespace vellum
