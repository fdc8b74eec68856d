/*
 * Keeps the personal word list in personal-words.txt, in the application's writable data folder
 * unless setFolder names another. Reading happens only in read(), which trims each line and drops
 * empty lines and duplicates. load turns an unreadable file into an empty list, while add stops
 * without writing then, so a file that exists but cannot be read is never replaced. add rewrites
 * the whole list through QSaveFile, which replaces the file only when commit succeeds.
 */
#include "annotations/PersonalWords.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <optional>

namespace vellum {

namespace {
// A function-local static, so the override exists before any caller needs it; an empty string
// means no override.
QString& overriddenFolder() {
    static QString folder;
    return folder;
}

QString folder() {
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The words of the file; an empty list when there is no file, nothing when
// there is one that cannot be read (it must then not be replaced).
std::optional<QStringList> read() {
    QFile file(PersonalWords::filePath());
    if (!file.exists())
        return QStringList{};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList words;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString word = QString::fromUtf8(line).trimmed();
        if (!word.isEmpty())
            words << word;
    }
    words.removeDuplicates();
    return words;
}
} // namespace

QString PersonalWords::filePath() {
    return QDir(folder()).filePath(QStringLiteral("personal-words.txt"));
}

void PersonalWords::setFolder(const QString& path) {
    overriddenFolder() = path;
}

void PersonalWords::resetFolder() {
    overriddenFolder().clear();
}

QStringList PersonalWords::load() {
    return read().value_or(QStringList{});
}

bool PersonalWords::add(const QString& word) {
    std::optional<QStringList> known = read();
    if (!known)
        return false;
    QStringList& words = *known;
    // A word already in the list, compared case-sensitively, counts as added without touching the
    // file.
    if (words.contains(word))
        return true;
    words << word;
    // The folder may not exist before the first word is ever saved.
    if (!QDir().mkpath(folder()))
        return false;
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Every line ends with a newline; read() drops the empty piece after the last one.
    file.write(words.join(QLatin1Char('\n')).toUtf8() + '\n');
    return file.commit();
}

} // namespace vellum
