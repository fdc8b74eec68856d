/*
 * Saves the active layout window's canvas as a bitmap, and saves the whole scenario as a rich-text
 * document. Both ask for a file name first and do the work under a wait cursor. A failure is
 * reported only after the cursor is back.
 */
#include "output/ExportCommands.h"

#include "canvas/PictureBox.h"
#include "canvas/frmIcons.h"
#include "canvas/frmLayout.h"
#include "document/ScenarioDialogs.h"
#include "document/frmOutline.h"
#include "document/BitmapFile.h"
#include "output/RichTextBuffer.h"
#include "output/RtfWriter.h"
#include "output/WordExport.h"
#include "shell/AppState.h"
#include "shell/Forms.h"
#include "shell/UserDialogs.h"
#include "shell/WaitCursor.h"

#include <QDir>

namespace vellum {

namespace {

std::optional<QString> askSaveName(const QString& filter, const QString& proposed) {
    FileRequest request;
    // Exports may replace an existing file without a prompt.
    request.confirmOverwrite = false;
    request.filter = filter;
    request.filterIndex = 2;
    request.fileName = proposed;
    return dialogs().saveFileName(request);
}

} // namespace

void exportBitmap() {
    auto* layout = qobject_cast<frmLayout*>(Forms::activeChild());
    // Only a layout window that is the active child can be exported; anything else makes this call
    // do nothing.
    if (!layout)
        return;
    // The copy keeps what the canvas shows now, whatever is drawn later.
    PictureBox* copy = Forms::get<frmIcons>()->picExport;
    copy->setPicture(layout->Picture1->image());
    const std::optional<QString> chosen = askSaveName(QStringLiteral("Bit Map Files(*.bmp)|*.bmp"),
                                                      layout->caption() + QStringLiteral(".bmp"));
    if (!chosen)
        return;
    StoreResult written;
    {
        WaitCursor hourglass;
        written = BitmapFile::save(copy->picture(), *chosen);
    }
    reportStoreFailure(written);
}

void exportDocument() {
    const std::optional<QString> chosen =
        askSaveName(QStringLiteral("Word Documents(*.doc)|*.doc"),
                    Forms::get<frmOutline>()->caption() + QStringLiteral(".doc"));
    if (!chosen)
        return;
    StoreResult read;
    StoreResult written;
    {
        WaitCursor hourglass;
        WordExport::Scenario scenario;
        read = WordExport::read(app().scenarioPath, scenario);
        // The document is composed only from a scenario that was read in full; on a failed read,
        // written keeps its default value and is never checked.
        if (read.ok()) {
            RichTextBuffer document;
            WordExport::compose(scenario, document);
            written = RtfWriter::save(document, *chosen);
        }
    }
    if (!read.ok()) {
        reportStoreFailure(read);
    } else if (!written.ok()) {
        msgBox(QStringLiteral("There is all ready a file called %1: %2")
                   .arg(QDir::toNativeSeparators(*chosen), written.reason));
    } else {
        msgBox(QStringLiteral("File saved."), QStringLiteral("Saved"));
    }
}

} // namespace vellum
