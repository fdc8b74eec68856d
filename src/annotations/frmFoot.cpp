/*
 * Creates footnotes in a window built on FootnoteForm, which supplies the label box and the three
 * description boxes. OK checks the label, finds the map window behind this one and checks that the
 * scenario file has room. It then switches to footnote mode and hides itself. It scans the stored
 * footnotes for the same label on the same map, appends the new record and adds outline nodes. A
 * failure after hiding restores the earlier status and shows the window again through comeBack;
 * EXIT restores the saved tool kind and unloads.
 */
#include "annotations/frmFoot.h"

#include "canvas/frmLayout.h"
#include "document/FootnoteRecord.h"
#include "document/ScenarioDialogs.h"
#include "document/ScenarioFile.h"
#include "document/frmOutline.h"
#include "shell/AppState.h"
#include "shell/Controls.h"
#include "shell/FieldBoxes.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "shell/UserDialogs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace vellum;

namespace {
const QString kError = QStringLiteral("Error");
}

frmFoot::frmFoot() : FootnoteForm("frmFoot", QStringLiteral("FootNotes"), QSize(482, 422)) {
    using namespace controls;
    cmdOK = button(Frame1, "cmdOK", QStringLiteral("OK"), {168, 392, 81, 17});
    cmdExit = button(Frame1, "cmdExit", QStringLiteral("EXIT"), {264, 392, 81, 17});
    connect(cmdOK, &QPushButton::clicked, this, &frmFoot::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmFoot::cmdExit_Click);
}

void frmFoot::Form_Load() {
    FootnoteForm::Form_Load();
    // The boxes start empty at each load instead of keeping the previous footnote's texts.
    Text1->clear();
    txtbeg->clear();
    txtread->clear();
    txtNoread->clear();
}

// Closed from its title bar, the window only clears its menu mark.
bool frmFoot::Form_QueryUnload(UnloadMode mode) {
    if (mode == UnloadMode::User)
        mainForm()->mnuFoot->setChecked(false);
    return true;
}

void frmFoot::cmdExit_Click() {
    mainForm()->mnuFoot->setChecked(false);
    // The tool in use before the footnote window was opened comes back.
    app().toolKind = app().savedToolKind;
    Unload();
}

frmLayout* frmFoot::mapWindowBehind() const {
    QMdiArea* area = Forms::mdiArea();
    if (!area)
        return nullptr;
    // Activation order puts the most recently active window last, so walking it backwards meets
    // the latest one first; this window and hidden ones are skipped.
    const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.crbegin(); it != history.crend(); ++it) {
        if (*it == subWindow() || (*it)->isHidden())
            continue;
        // The first visible other window decides: when it is not a layout window the result is
        // null and older windows are not tried.
        return qobject_cast<frmLayout*>((*it)->widget());
    }
    return nullptr;
}

void frmFoot::comeBack(const QString& statusMode) {
    // The footnote tool set by OK is dropped rather than restored to the saved kind.
    app().toolKind.clear();
    mainForm()->setStatusMode(statusMode);
    mainForm()->mnuFoot->setChecked(true);
    Show();
}

void frmFoot::cmdOK_Click() {
    AppState& s = app();
    MDIForm1* main = mainForm();
    const QString label = Text1->text();
    if (label.isEmpty()) {
        msgBox(QStringLiteral("You must at Least input a Foontnote Number."), kError);
        return;
    }
    // The footnote belongs to the map the user was working on; without one
    // it would be recorded under a caption that is not a map's.
    frmLayout* map = mapWindowBehind();
    if (!map) {
        msgBox(QStringLiteral("A footnote belongs to a map: click the map's window, then press "
                              "OK again."),
               kError);
        return;
    }
    // Room is checked before any state changes, so a refusal leaves the window shown with its
    // texts.
    if (const StoreResult room = ScenarioFile::roomForFootnote(); !room.ok()) {
        reportStoreFailure(room);
        return;
    }
    // Kept so comeBack can put the status back when a later step fails.
    const QString statusBefore = main->statusMode();
    s.toolKind = QStringLiteral("Footnotes");
    main->setStatusMode(QStringLiteral("Footnote Mode"));
    Hide();
    main->mnuFoot->setChecked(false);

    const QString mapTitle = map->caption();
    bool duplicate = false;
    // Every record is read; once one matches both the map title and the label, the flag stays true
    // for the rest of the scan.
    const StoreResult scanned =
        ScenarioFile::readFootnotes(s.scenarioPath, [&](const FootnoteRecord& footnote) {
            duplicate = duplicate || (footnote.mapTitle == mapTitle && footnote.label == label);
        });
    if (!scanned.ok()) {
        reportStoreFailure(scanned);
        comeBack(statusBefore);
        return;
    }
    // On a duplicate nothing is written to the file: Yes prints the label and ends the tool, and
    // No shows the window again so another label can be typed.
    if (duplicate) {
        const MsgResult answer =
            msgBox(QStringLiteral("You already have a footnote labeled ") + label +
                       QStringLiteral(". Do you wish to make a duplicate footnote?"),
                   kError, MsgButtons::YesNo, MsgResult::No, MsgIcon::Critical);
        if (answer == MsgResult::Yes) {
            // Printed at once, from the canvas's origin: no click has
            // happened yet to give it a place.
            map->printText(label + QLatin1Char('\n'), QPoint(7, 7));
            main->setStatusMode(QStringLiteral("Tile Mode"));
            Unload();
            s.toolKind = s.savedToolKind;
        } else {
            Show();
        }
        return;
    }

    // The count rises before the write and drops back if the write fails, so a failed write leaves
    // it where it was.
    s.footnoteCount = qint16(s.footnoteCount + 1);
    main->setStatusMode(QStringLiteral("Tile Mode"));
    const FootnoteRecord footnote{mapTitle, label, fieldboxes::text(txtbeg),
                                  fieldboxes::text(txtread), fieldboxes::text(txtNoread)};
    if (const StoreResult added = ScenarioFile::addFootnote(s.scenarioPath, footnote);
        !added.ok()) {
        s.footnoteCount = qint16(s.footnoteCount - 1);
        reportStoreFailure(added);
        comeBack(statusBefore);
        return;
    }
    // Reached only after a successful write, so no node is added for a footnote that was not
    // stored.
    addOutlineNode(mapTitle, label);
}

// The new footnote's node goes under every map node of its map's title, as
// opening the scenario would place it.
void frmFoot::addOutlineNode(const QString& mapTitle, const QString& label) {
    AppState& s = app();
    frmOutline* outline = Forms::find<frmOutline>();
    // No node is added when no outline window is open or the header cannot be read; the loop below
    // takes its bound from s.lastHeader.mapCount.
    if (!outline || !ScenarioFile::readHeader(s.scenarioPath).ok())
        return;
    // Map nodes are keyed Map1 to MapN, and every one whose text equals the title gets a child,
    // e.g. a title shown under Map2 and Map5 gets two nodes.
    for (int j = 1; j <= s.lastHeader.mapCount; ++j) {
        const QString mapKey = QStringLiteral("Map") + QString::number(j);
        if (outline->nodeText(mapKey) != mapTitle)
            continue;
        s.footnoteNodeCount = qint16(s.footnoteNodeCount + 1);
        // One counter numbers all footnote nodes, so each new key follows the last, e.g. Child4
        // after Child3.
        s.footnoteNodeKey = QStringLiteral("Child") + QString::number(s.footnoteNodeCount);
        outline->addNode(s.footnoteNodeKey, label, mapKey);
    }
}
