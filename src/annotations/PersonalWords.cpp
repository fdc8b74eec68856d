#include "annotations/PersonalWords.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace vellum {

namespace {
QString& overriddenFolder() {
    static QString folder;
    return folder;
}

QString folder() {
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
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
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString word = QString::fromUtf8(line).trimmed();
        if (!word.isEmpty())
            words << word;
    }
    words.removeDuplicates();
    return words;
}

bool PersonalWords::add(const QString& word) {
    QStringList words = load();
    if (words.contains(word))
        return true;
    words << word;
    if (!QDir().mkpath(folder()))
        return false;
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(words.join(QLatin1Char('\n')).toUtf8() + '\n');
    return file.commit();
}

} // namespace vellum
