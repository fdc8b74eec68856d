#pragma once

#include "document/FootnoteRecord.h"
#include "document/MapRecord.h"
#include "document/ScenarioHeader.h"
#include "document/StoreResult.h"

#include <QString>
#include <functional>

namespace vellum {

// The storage operations on a scenario file. There is no model in memory:
// every operation opens the file, does its work and closes it again. A
// working file (trash.bak, trash.vmc, trash.vmr) is never changed as a
// scenario, and a header with a negative count makes the file damaged. Readers
// leave the last record read in app().lastHeader, lastMapRecord and
// lastFootnoteRecord; every change goes through the two-pass rewrite, so
// trash.bak holds the last content written by pass 1.
class ScenarioFile {
public:
    using MapVisitor = std::function<void(const MapRecord&)>;
    using FootnoteVisitor = std::function<void(const FootnoteRecord&)>;

    // Refuses a working file (trash.bak, trash.vmc, trash.vmr) as a scenario,
    // with a message naming it; the windows ask before they take a chosen name.
    static StoreResult canBeScenario(const QString& path);

    static StoreResult readHeader(const QString& path);
    // Reads the header, then the map records, handing each to `each`.
    static StoreResult readMaps(const QString& path, const MapVisitor& each = {});
    // Reads the header, passes the map records, then hands each footnote to `each`.
    static StoreResult readFootnotes(const QString& path, const FootnoteVisitor& each = {});

    // "Create it!", in two steps around the save dialog: the header of a new
    // scenario (counts 0 whatever `header` holds) goes to trash.bak; once a
    // name is chosen it is read back, its footnote count into
    // app().footnoteCount, and written as the only record of the file.
    static StoreResult writeNewHeader(const ScenarioHeader& header);
    static StoreResult createFromTemporaryCopy(const QString& path);

    // Adds a map: the first-map procedure (records after the header are
    // dropped) when the header announces no record, the rewrite otherwise,
    // which keeps every record. A 32768th map is refused.
    static StoreResult addMap(const QString& path, const MapRecord& map);
    // Every map record titled `title` gets the new description.
    static StoreResult editMapDescription(const QString& path, const QString& title,
                                          const QString& description);
    // Replaces working title, author and starting description; date and counts stay.
    static StoreResult editScenarioDescription(const QString& path, const QString& workingTitle,
                                               const QString& author,
                                               const QString& startingDescription);

    // Asked before app().footnoteCount is raised for a new footnote, so the
    // 16-bit count never wraps.
    static StoreResult roomForFootnote();
    // Appends `footnote`; pass 2 writes the header's footnote count as pass 1
    // read it plus one (app().footnoteCount whenever the program alone wrote
    // the file) and copies that many footnotes. On success app().footnoteCount
    // is that count; on failure nothing changes and the result names the file
    // and the system's reason. A 32768th footnote is refused.
    static StoreResult addFootnote(const QString& path, const FootnoteRecord& footnote);
    // Every footnote whose map title and label match `edited` gets its three
    // descriptions; the other records are copied byte for byte.
    static StoreResult editFootnote(const QString& path, const FootnoteRecord& edited);
};

} // namespace vellum
