#pragma once

#include <QString>
#include <QStringList>

namespace vellum {

// The user's own words ("Add to Dictionary"), one per line in UTF-8 in the
// user's data folder, shared by every dictionary language and kept across
// runs.
class PersonalWords {
public:
    static QString filePath();
    // Tests keep the list in a folder of their own.
    static void setFolder(const QString& folder);
    static void resetFolder();

    // The words in the file; nothing when there is no file yet.
    static QStringList load();
    // Adds a word to the file (read afresh, so words another run added stay)
    // and replaces the file whole. False when the file cannot be written.
    static bool add(const QString& word);
};

} // namespace vellum
