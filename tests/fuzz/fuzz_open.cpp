// Open's reading over any bytes: it ends, keeps to the outline cap, and says
// why it stopped exactly when it did not complete.

#include "FuzzFolder.h"

#include "document/ScenarioOpen.h"

#include <cstdint>
#include <cstdio>

using namespace vellum;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFolder folder;
    FuzzFolder::write(folder.scenario(), data, size);
    const OpenedScenario r = ScenarioOpen::read(folder.scenario(), 0, 0);
    using Stage = OpenedScenario::Stage;
    FUZZ_CHECK(r.stop.ok() == (r.stage == Stage::Complete));
    FUZZ_CHECK(r.stage != Stage::Nothing || (r.mapNodes.isEmpty() && r.footnoteNodes.isEmpty()));
    FUZZ_CHECK(r.mapNodes.size() == r.mapsRead);
    FUZZ_CHECK(r.mapsRead <= r.header.mapCount && r.footnotesRead <= r.header.footnoteCount);
    FUZZ_CHECK(r.header.mapCount >= 0 && r.header.footnoteCount >= 0);
    FUZZ_CHECK(r.mapNodes.size() + r.footnoteNodes.size() <= 131072);
    FUZZ_CHECK(r.stage < Stage::Maps || r.mapsRead == r.header.mapCount);
    FUZZ_CHECK(r.stage < Stage::Complete || r.footnotesRead == r.header.footnoteCount);
    // Every footnote node hangs under a map node that was made.
    for (const OutlineNode& node : r.footnoteNodes) {
        const int map = node.parentKey.mid(3).toInt();
        FUZZ_CHECK(node.parentKey.startsWith(QLatin1String("Map")) && map >= 1 &&
                   map <= r.mapsRead);
    }
    return 0;
}
