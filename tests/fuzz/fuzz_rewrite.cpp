// A rewrite over any bytes. The first byte chooses the change; the rest is
// the scenario file. A change either fails and leaves the file byte for byte
// as it was, or succeeds and leaves a file that reads back whole, with the
// counts and last records the change promises; a second rewrite changes
// nothing more than its own change.

#include "FuzzFolder.h"

#include "document/ScenarioFile.h"
#include "document/ScenarioOpen.h"
#include "shell/AppState.h"

#include <cstdint>
#include <cstdio>

using namespace vellum;

namespace {

const MapRecord kMap{QStringLiteral("Fuzz map"), QStringLiteral("Town"),
                     QStringLiteral("added,\r\nhere")};
const FootnoteRecord kFootnote{QStringLiteral("Fuzz map"), QStringLiteral("1"), QStringLiteral("b"),
                               QStringLiteral("r, r"), QStringLiteral("n\r\nn")};

enum Change { AddMap, AddFootnote, EditMap, EditFootnote, EditScenario, Changes };

StoreResult apply(Change change, const QString& path) {
    switch (change) {
    case AddMap:
        return ScenarioFile::addMap(path, kMap);
    case AddFootnote:
        return ScenarioFile::addFootnote(path, kFootnote);
    case EditMap:
        return ScenarioFile::editMapDescription(path, QStringLiteral("A"), QStringLiteral("d"));
    case EditFootnote:
        return ScenarioFile::editFootnote(path, kFootnote);
    default:
        return ScenarioFile::editScenarioDescription(path, QStringLiteral("T"), QStringLiteral("A"),
                                                     QStringLiteral("S,\r\nS"));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFolder folder;
    if (size == 0)
        return 0;
    const auto change = Change(data[0] % Changes);
    const QString path = folder.scenario();
    FuzzFolder::write(path, data + 1, size - 1);
    const QByteArray before = FuzzFolder::read(path);
    resetAppState();

    const bool readable = ScenarioFile::readHeader(path).ok();
    const ScenarioHeader old = app().lastHeader;
    const StoreResult result = apply(change, path);
    if (!result.ok()) {
        FUZZ_CHECK(FuzzFolder::read(path) == before);
        FUZZ_CHECK(!result.message.isEmpty());
        return 0;
    }
    FUZZ_CHECK(readable);

    // The new file reads back whole, with the counts the change promises.
    FUZZ_CHECK(ScenarioFile::readFootnotes(path).ok());
    const ScenarioHeader now = app().lastHeader;
    const bool mapAdded = change == AddMap;
    FUZZ_CHECK(now.mapCount == old.mapCount + (mapAdded ? 1 : 0));
    FUZZ_CHECK(now.footnoteCount == old.footnoteCount + (change == AddFootnote ? 1 : 0));
    if (mapAdded)
        FUZZ_CHECK(app().lastMapRecord == kMap);
    if (change == AddFootnote)
        FUZZ_CHECK(app().lastFootnoteRecord == kFootnote);

    // What the program writes, it reads as it wrote it: the same change on
    // the written file changes only the records that change concerns.
    const QByteArray written = FuzzFolder::read(path);
    if (change == EditScenario || change == EditMap || change == EditFootnote) {
        FUZZ_CHECK(apply(change, path).ok());
        FUZZ_CHECK(FuzzFolder::read(path) == written);
    }
    return 0;
}
