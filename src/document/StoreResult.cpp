#include "document/StoreResult.h"

#include <QDir>

namespace vellum {

namespace {

// On Windows "C:/a/b.scn" is shown as "C:\a\b.scn"; elsewhere it stays as it is.
QString shown(const QString& file) {
    return QDir::toNativeSeparators(file);
}

} // namespace

StoreResult StoreResult::cannotOpen(const QString& file, const QString& reason) {
    return {Code::CannotOpen, file,
            QStringLiteral("Cannot open the file %1: %2").arg(shown(file), reason), 0, reason};
}

StoreResult StoreResult::cannotWrite(const QString& file, const QString& reason) {
    return {Code::CannotWrite, file,
            QStringLiteral("Cannot write the file %1: %2").arg(shown(file), reason), 0, reason};
}

// The line goes both into the sentence and into the line field.
StoreResult StoreResult::damaged(const QString& file, qint64 line, const QString& reason) {
    return {Code::Damaged, file,
            QStringLiteral("The file %1 is damaged at line %2: %3")
                .arg(shown(file), QString::number(line), reason),
            line, reason};
}

StoreResult StoreResult::workingFile(const QString& file) {
    return {Code::WorkingFile, file,
            QStringLiteral("The file %1 is one of the editor's working files (trash.bak, "
                           "trash.vmc, trash.vmr), which it overwrites as it works, so it cannot "
                           "be a scenario. Copy it under another name first.")
                .arg(shown(file))};
}

// The message does not name the file; message and reason are the same sentence.
StoreResult StoreResult::countFull(const QString& file, const QString& what) {
    const QString why =
        QStringLiteral("This scenario already holds 32767 %1, the most it can hold.").arg(what);
    return {Code::CountFull, file, why, 0, why};
}

} // namespace vellum
