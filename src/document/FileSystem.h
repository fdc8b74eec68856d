#pragma once

#include <QString>

namespace vellum {

// The few POSIX calls the storage needs beyond what Qt offers: the system's
// reason for a failure, syncing a folder after a rename, file identity and
// the longest name a folder takes.
namespace FileSystem {

// The system's sentence for an errno value, e.g. "No space left on device".
QString reason(int error);

// Makes the names in `folder` durable (fsync of the folder), so that a file
// renamed into it survives a power cut, as SQLite and other stores do after a
// rename. Some file systems cannot sync a folder; the rename has happened
// then all the same, so this reports nothing.
void syncFolder(const QString& folder);

// The file a path leads to: symbolic links followed, even to a target that
// does not exist yet.
QString followLinks(const QString& path);

// True when both paths lead to the same file: the same existing file (links,
// hard links and other spellings included), or, when neither exists yet, the
// same name in the same folder.
bool sameFile(const QString& a, const QString& b);

// The longest name, in bytes, that `folder` can hold.
qsizetype longestName(const QString& folder);

} // namespace FileSystem

} // namespace vellum
