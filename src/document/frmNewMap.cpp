/*
 * Names and describes a new map and adds it to the open scenario. Form_Load proposes the next "Map
 * N" title and locks the close box. OK checks the title and appends the map record to the scenario
 * file. Only after that does it add a root node to the outline and open a layout window for the
 * map. AppState::outlineStarted decides whether the outline must also be set up, which happens for
 * a scenario's first map.
 */
#include "document/frmNewMap.h"

#include "annotations/SpellCheck.h"
#include "canvas/frmInfo.h"
#include "document/LayoutOpener.h"
#include "document/MapImage.h"
#include "document/ScenarioDialogs.h"
#include "document/ScenarioFile.h"
#include "document/frmNew.h"
#include "document/frmOutline.h"
#include "shell/AppState.h"
#include "shell/Controls.h"
#include "shell/FieldBoxes.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "shell/UserDialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <limits>

using namespace vellum;

frmNewMap::frmNewMap() : Form(Kind::MdiChild) {
    using namespace controls;
    setObjectName(QStringLiteral("frmNewMap"));
    setCaption(QStringLiteral("New Map"));
    Frame1 = borderlessFrame(this, "Frame1", {0, 0, 475, 338});
    txtMapName = textBox(Frame1, "txtMapName", {8, 24, 209, 25});
    Label1 = label(Frame1, "Label1", QStringLiteral("Title of map:"), 8, 8, txtMapName);
    Check1 = checkBox(Frame1, "Check1", QStringLiteral("Draw Graph Paper Lines"), {8, 72, 145, 17});
    Check1->setChecked(true);
    Text1 = memo(Frame1, "Text1", {8, 160, 457, 145});
    Text1->setPlainText(QStringLiteral("Text1"));
    Label2 = label(Frame1, "Label2", QStringLiteral("Map Description:"), 8, 144, Text1);
    Command1 = button(Frame1, "Command1", QStringLiteral("Spell Check"), {8, 312, 105, 17});
    cmdOK = button(Frame1, "cmdOK", QStringLiteral("OK"), {200, 312, 73, 17});

    fieldboxes::guard(txtMapName);
    fieldboxes::guard(Text1);
    connect(Check1, &QCheckBox::clicked, this, &frmNewMap::Check1_Click);
    connect(Command1, &QPushButton::clicked, this, &frmNewMap::Command1_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmNewMap::cmdOK_Click);
}

void frmNewMap::Form_Load() {
    // Kept in step with Check1, which starts checked.
    app().drawGraphLines = true;
    setClientSize(475, 338);
    placeOnScreen(3);
    // The counter lives in the app state, so it keeps climbing across New Map forms: with
    // newMapNumber at 2, the proposed title is "Map 3".
    app().newMapNumber = qint16(app().newMapNumber + 1);
    txtMapName->setText(QStringLiteral("Map ") + QString::number(app().newMapNumber));
    // The close box stays locked until OK is clicked, so the form cannot be dismissed before a map
    // has been tried.
    setCloseBoxLocked(true);
}

void frmNewMap::Check1_Click() {
    app().drawGraphLines = Check1->isChecked();
}

void frmNewMap::Command1_Click() {
    spellCheckBoxes({Text1});
}

namespace {

// The reasons a title is refused before anything is written: a duplicate
// (one message per record that has it), a title that cannot name its
// image file, or a scenario that already holds the most maps it can.
bool titleRefused(const QString& title) {
    bool refused = false;
    // Every record whose title matches shows its own message; the other checks run only when no
    // duplicate was found.
    ScenarioFile::readMaps(app().scenarioPath, [&](const MapRecord& map) {
        if (map.title != title)
            return;
        msgBox(QStringLiteral("There is already a map named ") + map.title +
                   QStringLiteral(". Please rename this map"),
               QStringLiteral("Error"));
        refused = true;
    });
    if (refused)
        return true;
    // Main's Text2 is where frmNew puts the chosen scenario path; the title is checked together
    // with that path for a usable image file name.
    const QString problem = MapImage::titleProblem(mainForm()->Text2->text(), title);
    if (!problem.isEmpty()) {
        msgBox(problem, QStringLiteral("Error"));
        return true;
    }
    // The map count is a qint16, so 32767 maps is the most a scenario can take.
    if (app().lastHeader.mapCount == std::numeric_limits<qint16>::max()) {
        msgBox(QStringLiteral("This scenario holds as many maps as it can (32767); no map can "
                              "be added."),
               QStringLiteral("Error"));
        return true;
    }
    return false;
}

void addMapNode(frmOutline* outline) {
    AppState& s = app();
    // The map and footnote node counters rise together, so the keys stay paired: with both at 0,
    // the node is keyed "Map1" and the footnote key becomes "Child1".
    s.mapNodeCount = qint16(s.mapNodeCount + 1);
    s.footnoteNodeCount = qint16(s.footnoteNodeCount + 1);
    s.footnoteNodeKey = QStringLiteral("Child") + QString::number(s.footnoteNodeCount);
    s.mapNodeKey = QStringLiteral("Map") + QString::number(s.mapNodeCount);
    // No parent key is given, so the map becomes a top-level node whose text is
    // AppState::newMapTitle.
    outline->addNode(s.mapNodeKey, s.newMapTitle);
}

} // namespace

// The map record is written first; only a map that is in the file gets its
// outline node and window. A failed write names the file and changes nothing
// more than a refused title does.
void frmNewMap::cmdOK_Click() {
    MDIForm1* main = mainForm();
    AppState& s = app();
    main->setShowMenuEnabled(true);
    setCloseBoxLocked(false);
    const QString title = txtMapName->text();
    if (!titleRefused(title) && recordWritten(title)) {
        // This must be set before addMapNode, which takes the node's text from it.
        s.newMapTitle = title;
        main->setStatusMode(QStringLiteral("Tile Mode"));
        main->setMapTypePanel(QStringLiteral("Town"));
        frmOutline* outline = Forms::get<frmOutline>();
        if (s.outlineStarted) {
            outline->setLinesAtRoot(true);
            addMapNode(outline);
            outline->Show();
            Forms::get<frmInfo>()->Show();
            openLayoutWindow();
            outline->update();
            Unload();
        } else {
            // For the first map, both layout window entries and their free flags are reset before
            // openLayoutWindow runs.
            s.layoutWindows = {nullptr, nullptr};
            s.layoutSlotFree = {false, false};
            // find does not create the form, so the caption is set only while frmNew still exists;
            // it shows the working title in capitals.
            if (frmNew* newScenario = Forms::find<frmNew>())
                outline->setCaption(newScenario->txtWorking->text().toUpper());
            addMapNode(outline);
            openLayoutWindow();
            main->mnuOutline->setChecked(true);
            outline->Hide();
            outline->Show();
            Forms::get<frmInfo>()->Show();
            Unload();
            // Set last, so every later map takes the shorter branch above.
            s.outlineStarted = true;
        }
    }
    s.saveImageOnActivate = true;
}

bool frmNewMap::recordWritten(const QString& title) {
    // A new scenario's first map goes through the first-map procedure.
    const StoreResult written = ScenarioFile::addMap(
        app().scenarioPath, {title, QStringLiteral("Town"), fieldboxes::text(Text1)});
    reportStoreFailure(written);
    return written.ok();
}
