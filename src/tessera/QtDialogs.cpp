/*
 * Implements the Dialogs interface with Qt's message box and file dialogs, and holds the
 * process-wide choice of which Dialogs object callers get. Opening and saving share one helper
 * that builds a QFileDialog from a FileRequest, turning the "Description|pattern" filter string
 * into Qt name filters. dialogs() returns the object given to setDialogs when there is one,
 * otherwise one QtDialogs made on first use.
 */
#include "tessera/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace tessera {

namespace {

QString qtPattern(const QString& pattern) {
    // "*" also lists files without an extension; any other pattern passes through unchanged.
    return pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
}

std::optional<QString> runFileDialog(const FileRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setNameFilters(QtDialogs::nameFilters(request.filter));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // A cancelled dialog, or one accepted with nothing selected, gives no name.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

QStringList QtDialogs::nameFilters(const QString& filter) {
    static const QRegularExpression trailingPattern(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // Parts alternate description and pattern, so the loop steps by two, and a lone last part
    // serves as its own pattern: "Vellum Tiles (*.vts)|*.vts|*.*" gives "Vellum Tiles (*.vts)" and
    // "*.* (*)".
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString pattern = qtPattern(i + 1 < parts.size() ? parts.at(i + 1) : parts.at(i));
        // Qt takes the pattern from the description's parentheses, so they
        // hold the pattern Qt understands.
        QString description = parts.at(i);
        // Parenthesised text already ending the description is dropped, so the pattern is not
        // listed twice.
        description.remove(trailingPattern);
        result << description + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return result;
}

void QtDialogs::message(const MessageRequest& request) {
    QMessageBox box(request.warning ? QMessageBox::Warning : QMessageBox::NoIcon, request.title,
                    request.text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

std::optional<QString> QtDialogs::openFileName(const FileRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFileName(const FileRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptSave);
}

namespace {
Dialogs*& installed() {
    static Dialogs* current = nullptr;
    return current;
}
} // namespace

Dialogs& dialogs() {
    static QtDialogs real;
    // The caller of setDialogs keeps ownership; the object is used through this reference until it
    // is replaced.
    return installed() ? *installed() : real;
}

void setDialogs(Dialogs* implementation) {
    // Passing nullptr returns every later call to the Qt dialogs.
    installed() = implementation;
}

} // namespace tessera
