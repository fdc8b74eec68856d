/*
 * Finds the folder that holds the three working files. A folder given to setFolder wins; otherwise
 * the program's folder is used if a file can be made there, and otherwise the platform's local
 * app-data folder. The choice is made on first use and cached in a function-local static until
 * resetFolder clears it. isWorkingFile matches a path against all three files through
 * FileSystem::sameFile.
 */
#include "document/WorkingFiles.h"

#include "document/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace vellum {

namespace {

QString& chosenFolder() {
    static QString folder;
    return folder;
}

// Proves the folder writable by creating a probe file there; QTemporaryFile deletes it when the
// probe goes out of scope.
bool writable(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".vellum-probe-XXXXXX")));
    return probe.open();
}

QString defaultFolder() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (writable(programFolder))
        return programFolder;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Creates the folder if needed; the result of mkpath is not checked.
    QDir().mkpath(data);
    return data;
}

QString inFolder(const char* name) {
    return QDir(WorkingFiles::folder()).filePath(QString::fromLatin1(name));
}

} // namespace

QString WorkingFiles::folder() {
    // An empty string means no folder has been chosen, so setFolder("") acts like resetFolder.
    if (chosenFolder().isEmpty())
        chosenFolder() = defaultFolder();
    return chosenFolder();
}

void WorkingFiles::setFolder(const QString& folder) {
    chosenFolder() = folder;
}
void WorkingFiles::resetFolder() {
    chosenFolder().clear();
}

QString WorkingFiles::temporaryCopy() {
    return inFolder("trash.bak");
}
QString WorkingFiles::closedMapList() {
    return inFolder("trash.vmc");
}
QString WorkingFiles::closedMapCopy() {
    return inFolder("trash.vmr");
}

bool WorkingFiles::isWorkingFile(const QString& path) {
    for (const QString& working : {temporaryCopy(), closedMapList(), closedMapCopy()}) {
        // Compares through FileSystem::sameFile rather than by equal strings.
        if (FileSystem::sameFile(path, working))
            return true;
    }
    return false;
}

void WorkingFiles::remove(const QString& path) {
    // The result of the removal is ignored.
    QFile::remove(path);
}

} // namespace vellum
