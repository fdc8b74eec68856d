/*
 * Starts a new scenario. It collects the working title, author and opening description, writes
 * them as a header, asks where to save, and builds the scenario file there. Only when every step
 * succeeds does the form hide and hand over to the New Map form. Otherwise
 * AppState::saveDialogCancelled stays true and this form stays up.
 */
#include "document/frmNew.h"

#include "document/ClosedMapList.h"
#include "document/ScenarioDialogs.h"
#include "document/ScenarioFile.h"
#include "document/frmNewMap.h"
#include "shell/AppState.h"
#include "shell/Controls.h"
#include "shell/FieldBoxes.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "shell/UserDialogs.h"
#include "shell/WaitCursor.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace vellum;

frmNew::frmNew()
    : TitleBlockForm("frmNew", QStringLiteral("Sarting a new Scenario"),
                     QStringLiteral("Create it!"), 160, 324) {
    cmdExit = controls::button(Frame1, "cmdExit", QStringLiteral("Exit"), {232, 296, 73, 21});
    connect(cmdOk, &QPushButton::clicked, this, &frmNew::cmdOk_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmNew::cmdExit_Click);
}

void frmNew::Form_Load() {
    // This text is stored as the header's starting date, so the saved date follows the system's
    // short date format.
    lblDate->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    place();
}

void frmNew::cmdOk_Click() {
    MDIForm1* main = mainForm();
    AppState& s = app();
    main->mnuSave->setEnabled(true);
    main->mnurtf->setEnabled(true);
    // Counts left over from a scenario opened earlier must not carry over into the new one.
    s.lastHeader.mapCount = 0;
    s.footnoteCount = 0;

    ScenarioHeader header;
    header.workingTitle = txtWorking->text();
    header.author = txtAuthor->text();
    header.startingDate = lblDate->text();
    header.startingDescription = fieldboxes::text(txtStarting);
    StoreResult written = ScenarioFile::writeNewHeader(header);

    s.saveDialogCancelled = false;
    FileRequest request;
    request.filter = kScenarioFilter;
    request.filterIndex = 2;
    request.confirmOverwrite = true; // replacing a scenario by a new header would destroy it
    // The save dialog opens only when the header was written; a failed header counts as a cancel,
    // and its reason is reported below.
    std::optional<QString> chosen = written.ok() ? dialogs().saveFileName(request) : std::nullopt;
    // A working file would be overwritten as the scenario is used: refused
    // as a cancelled choice is, with a message.
    if (chosen && !(written = ScenarioFile::canBeScenario(*chosen)).ok())
        chosen.reset();
    if (!chosen) {
        s.saveDialogCancelled = true;
    } else {
        s.scenarioPath = *chosen;
        main->Text2->setText(*chosen);
        WaitCursor hourglass;
        s.footnoteCount = 0;
        // The scenario file is built at the chosen path from the temporary copy; a failure here
        // also counts as a cancel.
        written = ScenarioFile::createFromTemporaryCopy(*chosen);
        if (!written.ok())
            s.saveDialogCancelled = true;
    }
    reportStoreFailure(written);

    // The closed-map list is created whether or not a file was chosen.
    reportStoreFailure(ClosedMapList::create());
    if (s.saveDialogCancelled)
        return;
    Hide();
    Forms::get<frmNewMap>()->Show();
}

void frmNew::cmdExit_Click() {
    ClosedMapList::deleteFiles(false);
    app().scenarioOpen = false;
    Unload();
}

// Only a close by the user marks the scenario as not open; the unload goes ahead in every case.
bool frmNew::Form_QueryUnload(UnloadMode mode) {
    if (mode == UnloadMode::User)
        app().scenarioOpen = false;
    return true;
}
