/*
 * Implements UserDialogs with Qt's modal dialogs, each parented to the active window, and keeps
 * the process-wide slot through which dialogs() hands out either an installed replacement or one
 * lazily built WidgetDialogs. The enum translators map the program's message choices onto
 * QMessageBox values, falling back to OK and no icon. File requests become a configured
 * QFileDialog in makeFileDialog, which runFileDialog then executes and deletes.
 */
#include "shell/WidgetDialogs.h"

#include "annotations/SpellCheck.h"

#include <QApplication>
#include <QColorDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace vellum {

namespace {

// Null when none of the program's windows is active; the dialogs are then top-level.
QWidget* dialogParent() {
    return QApplication::activeWindow();
}

QMessageBox::StandardButton standardButton(MsgResult result) {
    switch (result) {
    case MsgResult::Yes:
        return QMessageBox::Yes;
    case MsgResult::No:
        return QMessageBox::No;
    case MsgResult::Cancel:
        return QMessageBox::Cancel;
    case MsgResult::OK:
        break;
    }
    // Falling out of the switch gives OK both for MsgResult::OK and for any value outside the
    // enumeration.
    return QMessageBox::Ok;
}

QMessageBox::StandardButtons standardButtons(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::OKCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::OK:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon standardIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QFileDialog* makeFileDialog(const FileRequest& request) {
    auto* dialog = new QFileDialog(dialogParent());
    const QStringList filters = WidgetDialogs::qtFilters(request.filter);
    dialog->setNameFilters(filters);
    // Our filter indexes count from 1 and may point past the list; the first
    // filter is then the sensible default.
    const int index = request.filterIndex - 1;
    if (index >= 0 && index < filters.size())
        dialog->selectNameFilter(filters.at(index));
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    return dialog;
}

std::optional<QString> runFileDialog(QFileDialog* dialog) {
    std::optional<QString> result;
    // exec blocks in a nested event loop. An accepted dialog with no selection still yields
    // nothing, and the dialog is deleted on every path, so each makeFileDialog result must go
    // through here exactly once.
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        result = dialog->selectedFiles().constFirst();
    delete dialog;
    return result;
}

} // namespace

QStringList WidgetDialogs::qtFilters(const QString& filter) {
    // Parts are taken in description and pattern pairs, and a trailing description without a
    // pattern serves as its own. For example, "Vellum Tiles (*.vts)|*.vts|*.*" gives three parts:
    // the first already holds '(' and is kept as it is, while the lone "*.*" becomes its own
    // pattern "*", giving "*.* (*)".
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (int i = 0; i < parts.size(); i += 2) {
        const QString description = parts.at(i);
        const QString pattern = i + 1 < parts.size() ? parts.at(i + 1) : description;
        const QString qtPattern = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
        if (description.contains(QLatin1Char('(')))
            result << description;
        else
            result << description + QStringLiteral(" (") + qtPattern + QLatin1Char(')');
    }
    return result;
}

MsgResult WidgetDialogs::message(const MessageRequest& request) {
    QMessageBox box(standardIcon(request.icon),
                    request.title.isEmpty() ? QApplication::applicationName() : request.title,
                    request.text, standardButtons(request.buttons), dialogParent());
    box.setDefaultButton(standardButton(request.defaultButton));
    // exec returns the standard button clicked; anything other than Yes, No or Cancel reads as OK.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    default:
        return MsgResult::OK;
    }
}

std::optional<QString> WidgetDialogs::openFileName(const FileRequest& request) {
    QFileDialog* dialog = makeFileDialog(request);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile accepts only a single file that already exists.
    dialog->setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog);
}

std::optional<QString> WidgetDialogs::saveFileName(const FileRequest& request) {
    QFileDialog* dialog = makeFileDialog(request);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // Qt asks before overwriting unless DontConfirmOverwrite is set, so the option is the negation
    // of the request's flag.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    return runFileDialog(dialog);
}

std::optional<QColor> WidgetDialogs::chooseColor(const QColor& initial) {
    // An invalid initial colour opens on the last colour chosen, black at first. Cancelling
    // returns an invalid colour, which leaves m_lastColor unchanged.
    const QColor chosen =
        QColorDialog::getColor(initial.isValid() ? initial : m_lastColor, dialogParent());
    if (!chosen.isValid())
        return std::nullopt;
    m_lastColor = chosen;
    return chosen;
}

bool WidgetDialogs::choosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, dialogParent());
    // On acceptance the dialog writes the user's choices into the printer passed in.
    return dialog.exec() == QDialog::Accepted;
}

QStringList WidgetDialogs::checkSpelling(const QStringList& texts) {
    return runSpellingDialog(texts);
}

void WidgetDialogs::popupMenu(QMenu* menu, const QPoint& globalPos) {
    // A null menu is ignored; the action that exec returns is not used.
    if (menu)
        menu->exec(globalPos);
}

void WidgetDialogs::showModal(QWidget* window) {
    runModal(window);
}

void WidgetDialogs::runModal(QWidget* window) {
    // QPointer turns null if the window is deleted while the loop runs, so the loop never touches
    // a destroyed widget.
    QPointer<QWidget> guard(window);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    // Until the window unloads (it is then hidden, and deleted later).
    while (guard && guard->isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// --- the installed implementation -----------------------------------------

namespace {
// A function-local static, initialised on first use; it holds a pointer that it does not own.
UserDialogs*& installed() {
    static UserDialogs* current = nullptr;
    return current;
}
} // namespace

UserDialogs& dialogs() {
    // Built on the first call and kept until exit. An installed implementation is not owned, so it
    // must outlive its installation or be removed with setDialogs(nullptr).
    static WidgetDialogs real;
    return installed() ? *installed() : real;
}

void setDialogs(UserDialogs* implementation) {
    installed() = implementation;
}

MsgResult msgBox(const QString& text, const QString& title, MsgButtons buttons,
                 MsgResult defaultButton, MsgIcon icon) {
    // The braces build a MessageRequest in its field order: text, title, buttons, default button,
    // icon.
    return dialogs().message({text, title, buttons, defaultButton, icon});
}

} // namespace vellum
