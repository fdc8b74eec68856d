#include "document/ScenarioCommands.h"

#include "canvas/frmIcons.h"
#include "document/ClosedMapList.h"
#include "document/LayoutOpener.h"
#include "document/ScenarioDialogs.h"
#include "document/ScenarioFile.h"
#include "document/ScenarioOpen.h"
#include "document/StoreResult.h"
#include "document/frmNew.h"
#include "document/frmOutline.h"
#include "shell/AppState.h"
#include "shell/Forms.h"
#include "shell/LayoutSlots.h"
#include "shell/MDIForm1.h"
#include "shell/UserDialogs.h"
#include "shell/WaitCursor.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace vellum {

namespace {

QString& lastOpenName() {
    static QString name;
    return name;
}

// Closing the open scenario (New, Open): every canvas is saved, the picture
// store and the working files go, the outline is emptied. Nothing is asked.
void closeScenario() {
    AppState& s = app();
    s.unsavedChanges = false;
    closeLayoutWindowsForSave();
    Forms::unload<frmIcons>();
    ClosedMapList::deleteFiles(true);
    s.mapNodeCount = 0;
    s.footnoteNodeCount = 0;
    Forms::get<frmOutline>()->removeAllNodes();
}

} // namespace

void fileNew() {
    MDIForm1* main = mainForm();
    AppState& s = app();
    main->mnuSave->setEnabled(false);
    main->mnurtf->setEnabled(false);
    frmOutline* outline = Forms::get<frmOutline>();
    outline->setLinesAtRoot(true);
    if (s.scenarioOpen) {
        closeScenario();
        s.newMapNumber = 0;
    } else {
        s.scenarioOpen = true;
    }
    outline->Hide();
    Forms::get<frmNew>()->Show();
}

namespace {

// The steps of Open before the file is chosen: the outline is emptied, and
// an open scenario closed (its canvases saved). Returns whether one was open.
bool prepareOpen() {
    MDIForm1* main = mainForm();
    AppState& s = app();
    frmOutline* outline = Forms::get<frmOutline>();
    outline->setLinesAtRoot(true);
    s.saveImageOnActivate = false;
    outline->removeAllNodes();
    outline->Hide();

    const bool wasOpen = s.scenarioOpen;
    if (!wasOpen) {
        s.mapNodeCount = 0;
        s.footnoteNodeCount = 0;
        main->setShowMenuEnabled(false);
        s.mapListExists = false;
        s.unsavedChanges = false;
        s.toolKind = QStringLiteral("TileSet");
        lastOpenName().clear();
    } else {
        closeScenario();
        outline->Hide();
    }
    return wasOpen;
}

// The steps of Open once the file is chosen: reads it and builds the outline
// and the menus as far as the reading went. Nothing when the file was
// refused (and the user told why).
std::optional<OpenedScenario> openChosen(const QString& chosen, bool wasOpen) {
    MDIForm1* main = mainForm();
    AppState& s = app();
    frmOutline* outline = Forms::get<frmOutline>();
    // A working file would be overwritten as the scenario is used: refused
    // as a cancelled choice is, with a message.
    if (StoreResult usable = ScenarioFile::canBeScenario(chosen); !usable.ok()) {
        reportStoreFailure(usable);
        return std::nullopt;
    }
    lastOpenName() = chosen;
    s.scenarioPath = chosen;
    main->Text2->setText(chosen);

    WaitCursor hourglass;
    const OpenedScenario opened = ScenarioOpen::read(chosen, s.mapNodeCount, s.footnoteNodeCount);
    if (!opened.reached(OpenedScenario::Stage::Header))
        return opened;
    outline->Show();
    s.closedMapsPending = 1;
    s.outlineStarted = true;
    main->setShowMenuEnabled(true);
    if (!wasOpen)
        main->mnurtf->setEnabled(true);

    if (opened.header.mapCount > 0) {
        s.layoutWindows.resize(2);
        s.layoutSlotFree.resize(2);
    }
    if (!opened.caption.isEmpty())
        outline->setCaption(opened.caption);
    for (const OutlineNode& node : opened.mapNodes)
        outline->addNode(node.key, node.text);
    s.mapNodeCount = qint16(opened.mapNodeCount);
    s.footnoteNodeCount = qint16(opened.footnoteNodeCount);
    if (!opened.mapNodeKey.isEmpty())
        s.mapNodeKey = opened.mapNodeKey;
    if (!opened.footnoteNodeKey.isEmpty())
        s.footnoteNodeKey = opened.footnoteNodeKey;
    if (!opened.reached(OpenedScenario::Stage::Maps))
        return opened;

    main->mnuSave->setEnabled(true);
    if (wasOpen)
        main->mnuUndo->setEnabled(true);
    s.footnoteCount = opened.footnoteCount;
    for (const OutlineNode& node : opened.footnoteNodes)
        outline->addNode(node.key, node.text, node.parentKey);
    if (opened.reached(OpenedScenario::Stage::Complete))
        s.scenarioOpen = true;
    return opened;
}

// Why a scenario given by name cannot be read, empty when it can.
QString unreadableReason(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return StoreResult::cannotOpen(path, QStringLiteral("there is no such file")).message;
    if (info.isDir())
        return StoreResult::cannotOpen(path, QStringLiteral("it is a folder, not a scenario"))
            .message;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return StoreResult::cannotOpen(path, file.errorString()).message;
    return {};
}

} // namespace

void fileOpen() {
    const bool wasOpen = prepareOpen();
    FileRequest request;
    request.filter = kScenarioFilter;
    request.filterIndex = 2;
    request.fileName = lastOpenName();
    const std::optional<QString> chosen = dialogs().openFileName(request);
    if (chosen)
        openChosen(*chosen, wasOpen);
}

void fileOpenPath(const QString& path) {
    if (const QString reason = unreadableReason(path); !reason.isEmpty()) {
        msgBox(reason, {}, MsgButtons::OK, MsgResult::OK, MsgIcon::Exclamation);
        return;
    }
    const std::optional<OpenedScenario> opened = openChosen(path, prepareOpen());
    if (opened && !opened->reached(OpenedScenario::Stage::Header))
        msgBox(opened->stop.message, {}, MsgButtons::OK, MsgResult::OK, MsgIcon::Exclamation);
}

void fileSave() {
    AppState& s = app();
    WaitCursor hourglass;
    s.unsavedChanges = false;
    closeLayoutWindowsForSave();

    QList<MapRecord> maps;
    if (ScenarioFile::readMaps(s.scenarioPath, [&maps](const MapRecord& m) { maps << m; }).ok()) {
        const QSet<QString> closed = ClosedMapList::titles();
        for (const MapRecord& map : maps) {
            if (closed.contains(map.title))
                continue;
            s.lastMapRecord = map;
            s.openMapFromFile = 1;
            openLayoutWindow();
        }
    }
    s.closingForSave = QStringLiteral("No");
}

} // namespace vellum
