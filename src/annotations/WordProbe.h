#pragma once

#include <QString>

namespace vellum {

inline const QString kSpellingWorks =
    QStringLiteral("You have Microsoft Word Installed. Spell checking works!");
inline const QString kSpellingUnavailable =
    QStringLiteral("You do not have Microsoft Word Installed. Spell checking is unavailable.");

// The start-up probe: spelling works when a dictionary loads and confirms a
// word of its own. Sets wordAvailable, keeps the engine in wordObject for
// the run's checks and returns the text for the "System Check" window.
// Never fails loudly.
QString runWordProbe();

} // namespace vellum
