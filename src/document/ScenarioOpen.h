#pragma once

#include "document/OpenedScenario.h"

#include <QString>

namespace vellum {

// The reading part of File > Open, without windows: reads the header, copies
// every map record into a new trash.vmc (setting app().mapListExists), reads
// the footnotes and numbers the outline nodes from the given counters. It
// reads each byte once and matches footnotes to maps through a hash, so the
// cost grows with the file's size only; a file whose repeated map titles
// would take the outline past 131072 nodes stops there as a damaged file
// does. A damaged file ends the reading quietly, keeping what was read; the
// last records read stay in app().lastHeader, lastMapRecord and
// lastFootnoteRecord. A working file (trash.bak, trash.vmc, trash.vmr) is
// refused before anything is read or written.
class ScenarioOpen {
public:
    static OpenedScenario read(const QString& path, int mapNodeCount, int footnoteNodeCount);
};

} // namespace vellum
