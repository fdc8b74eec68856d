/*
 * Builds and runs the program's main window: a maximised top-level Form whose vertical layout
 * holds a menu bar, a middle row with the fixed-width drawing tool bar beside the MDI area where
 * child windows live, and a status bar. The constructor registers that MDI area with Forms, then
 * builds the tool bar, the menus and the connections in that order, since each step uses widgets
 * the earlier ones made. The tool-bar handlers record the chosen tool in the shared app() state
 * and show its mode in status panel 1, while the Show and Tools items load, show, hide or unload
 * their windows through the Forms registry. Every menu shortcut is collected as it is made, so the
 * event filter can let those keys reach the menus even while a text box has the focus.
 */
#include "shell/MDIForm1.h"

#include "annotations/WordProbe.h"
#include "annotations/frmBasic.h"
#include "annotations/frmCheck.h"
#include "annotations/frmFoot.h"
#include "canvas/DrawingTools.h"
#include "canvas/LineWidth.h"
#include "canvas/PictureBox.h"
#include "canvas/frmIcons.h"
#include "canvas/frmInfo.h"
#include "canvas/frmLayout.h"
#include "document/ScenarioCommands.h"
#include "document/WorkingFiles.h"
#include "document/frmOutline.h"
#include "output/ExportCommands.h"
#include "output/frmPaper.h"
#include "shell/AppState.h"
#include "shell/Controls.h"
#include "shell/Forms.h"
#include "shell/LayoutSlots.h"
#include "shell/ProgramEnd.h"
#include "shell/ShellArt.h"
#include "shell/ShowMenuPopup.h"
#include "shell/StatusPanels.h"
#include "shell/UserDialogs.h"
#include "tiles/frmDungeonTiles.h"
#include "tiles/frmImport.h"
#include "tiles/frmImportLargeTile.h"
#include "tiles/frmTownship.h"
#include "tools/frmAbout.h"
#include "tools/frmDice.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QShortcut>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace vellum;

namespace vellum {
// Goes through Forms::get, so the first call constructs the main window and runs its Form_Load;
// later calls return the same window until it is unloaded, after which the next call would make a
// new one.
MDIForm1* mainForm() {
    return Forms::get<MDIForm1>();
}
} // namespace vellum

namespace {

const QString kTitle = QStringLiteral("Harrowgate - The Vellum System 2");

// Makes a 57-pixel square button with a 48-pixel picture at (x, y) on the tool-bar panel, the tip
// also serving as its accessible name. The buttons are placed 56 pixels apart, so neighbours
// overlap by one pixel column: the button at x 0 covers 0 to 56 and the one at x 56 starts on that
// last column.
QToolButton* pictureButton(QWidget* parent, const char* name, const QString& tip,
                           art::ToolPicture picture, int x, int y) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setIcon(QPixmap::fromImage(art::toolButtonPicture(picture)));
    button->setIconSize(QSize(48, 48));
    button->setGeometry(x, y, 57, 57);
    return button;
}

// Every list sits at x 8 and is 105 pixels wide, ending at 113 inside the 119-pixel panel. It
// starts with no entry selected (index -1), and because this happens before connectToolBar, no
// handler sees that first change.
QComboBox* dropDownList(QWidget* parent, const char* name, const QString& tip,
                        const QStringList& items, int y) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setToolTip(tip);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setGeometry(8, y, 105, 21);
    return combo;
}

// A 25-pixel colour box at x 88, the column the labels share their row with; it starts black and
// shows a pointing hand over it.
PictureBox* swatch(QWidget* parent, const char* name, const QString& tip, int y) {
    auto* box = new PictureBox(parent, QString::fromLatin1(name));
    box->setToolTip(tip);
    box->setAccessibleName(tip);
    box->setBorder(true);
    box->setGeometry(88, y, 25, 25);
    box->setBackColor(Qt::black);
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

// Toggles a window from its menu item: a checked item hides the window and
// clears the mark, an unchecked one shows it and sets the mark.
template <class T> void toggleWindow(QAction* item) {
    // The checked state seen here is the one the item had when chosen, because addItem flips Qt's
    // automatic toggle back before calling the handler. Forms::get loads a window on first use, so
    // even the hide branch loads a window that has never been shown.
    if (item->isChecked()) {
        Forms::get<T>()->Hide();
        item->setChecked(false);
    } else {
        Forms::get<T>()->Show();
        item->setChecked(true);
    }
}

} // namespace

MDIForm1::MDIForm1() : Form(Kind::TopLevel) {
    setObjectName(QStringLiteral("MDIForm1"));
    // Form's constructor has already given the window the fixed-border flags; plain Qt::Window
    // replaces them, so the main window gets the platform's ordinary resizable frame.
    setWindowFlags(Qt::Window);
    setCaption(kTitle);
    // Only the size used when not maximised; Show opens the window maximised.
    resize(790, 716);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    menuBar = new QMenuBar(this);
    // Keeps the menu bar inside the window on every platform, so the layout places it above the
    // middle row.
    menuBar->setNativeMenuBar(false);
    layout->setMenuBar(menuBar);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    // Stretch 1 gives the middle row all the height the menu bar and status bar leave free.
    layout->addLayout(middle, 1);

    Toolbar2 = new QToolBar(this);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setOrientation(Qt::Vertical);
    Toolbar2->setMovable(false);
    // Matches the 119-pixel width of the panel that buildToolBar puts into this tool bar.
    Toolbar2->setFixedWidth(119);
    middle->addWidget(Toolbar2);

    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("MDIClient"));
    mdiArea->setBackground(palette().brush(QPalette::Dark));
    middle->addWidget(mdiArea, 1);
    // Has to come before any child window is attached: Forms::attach puts each MdiChild into this
    // area, and with no area registered a child falls back to being a top-level window. The call
    // also resets the cascade count and the last active child.
    Forms::setMdiArea(mdiArea);
    // Ctrl+F4 closes the active child window wherever the keyboard focus is
    // in the frame: a click on a canvas leaves it on no control at all.
    auto* closeChild = new QShortcut(QKeySequence(QStringLiteral("Ctrl+F4")), this);
    connect(closeChild, &QShortcut::activated, this, [this] {
        // With no active child the shortcut does nothing.
        if (QMdiSubWindow* active = mdiArea->currentSubWindow())
            active->close();
    });
    popUpShowMenuOver(mdiArea->viewport(), true);

    // Panel 1 of this bar carries the current tool mode and panel 2 the map type, as the accessors
    // further down read and write them.
    StatusBar1 = new StatusPanels(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(StatusBar1);

    // The order matters: connectToolBar connects the buttons, lists and swatches that buildToolBar
    // creates, and buildMenus fills m_menuShortcuts, which the event filter consults.
    buildToolBar();
    buildMenus();
    connectToolBar();
    // Menu shortcuts must win over the focused text box (below), so the
    // widget that has the focus inside this window is watched, and nothing
    // else but the line-width box.
    WidthText->installEventFilter(this);
    // The filter follows the focus: the widget losing the focus drops it unless it is the width
    // box, and the one gaining it receives it only if it lies inside this window, so key events in
    // other top-level windows are never filtered here.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old && old != WidthText)
            old->removeEventFilter(this);
        if (now && now != WidthText && now->window() == this)
            now->installEventFilter(this);
    });
}

// Lays the controls out by hand on a fixed 119 by 470 panel: the eight picture buttons form a
// two-column grid with rows at y 0, 56, 112 and 168, and below them come the label and list pairs,
// the width box, the two colour swatches and the snap box.
void MDIForm1::buildToolBar() {
    auto* panel = new QWidget(Toolbar2);
    panel->setObjectName(QStringLiteral("Toolbar2Panel"));
    panel->setFixedSize(119, 470);
    // The labels share their row with a 25-pixel control at x 88.
    QFont small = panel->font();
    // Labels and lists created on the panel take its font, so all of them use the 9-pixel size.
    small.setPixelSize(9);
    panel->setFont(small);
    Toolbar2->addWidget(panel);

    using art::ToolPicture;
    Command5 = pictureButton(panel, "Command5", QStringLiteral("Freehand Pencil"),
                             ToolPicture::FreehandPencil, 0, 0);
    Command6 = pictureButton(panel, "Command6", QStringLiteral("Closed Loop Freehand Pencil"),
                             ToolPicture::ClosedLoopPencil, 56, 0);
    Command8 =
        pictureButton(panel, "Command8", QStringLiteral("Polygon"), ToolPicture::Polygon, 0, 56);
    Command1 = pictureButton(panel, "Command1", QStringLiteral("Fill"), ToolPicture::Fill, 56, 56);
    Command2 = pictureButton(panel, "Command2", QStringLiteral("Box"), ToolPicture::Box, 0, 112);
    Command3 =
        pictureButton(panel, "Command3", QStringLiteral("Circle"), ToolPicture::Circle, 56, 112);
    Command4 = pictureButton(panel, "Command4", QStringLiteral("Line"), ToolPicture::Line, 0, 168);
    Command7 =
        pictureButton(panel, "Command7", QStringLiteral("Point"), ToolPicture::Point, 56, 168);

    ObjectCombo = dropDownList(panel, "ObjectCombo", QStringLiteral("Shape Types"),
                               {QStringLiteral("Line"), QStringLiteral("Box"),
                                QStringLiteral("Circle"), QStringLiteral("Point")},
                               240);
    Label1 = controls::label(panel, "Label1", QStringLiteral("DRAW TYPE"), 8, 226, ObjectCombo);
    // The shape list stays hidden along with its label, but the shape buttons still set its index
    // through chooseShape, and that index is what reaches app().shapeType.
    ObjectCombo->hide();
    Label1->hide();

    DrawCombo = dropDownList(panel, "DrawCombo", QStringLiteral("Outline Types"),
                             {QStringLiteral("Dash"), QStringLiteral("DashDot"),
                              QStringLiteral("DashDotDot"), QStringLiteral("Dot"),
                              QStringLiteral("Solid"), QStringLiteral("Transparent")},
                             272);
    Label2 = controls::label(panel, "Label2", QStringLiteral("DRAW LINE TYPE"), 8, 256, DrawCombo);

    FillCombo =
        dropDownList(panel, "FillCombo", QStringLiteral("Fill Types"),
                     {QStringLiteral("Cross"), QStringLiteral("Diagonal Cross"),
                      QStringLiteral("Downward Diagonal"), QStringLiteral("Horizontal Line"),
                      QStringLiteral("Solid"), QStringLiteral("Transparent"),
                      QStringLiteral("Upward Diagonal"), QStringLiteral("Vertical Line")},
                     320);
    Label3 = controls::label(panel, "Label3", QStringLiteral("DRAW FILL TYPE"), 8, 304, FillCombo);

    WidthText = new QLineEdit(QStringLiteral("1"), panel);
    WidthText->setObjectName(QStringLiteral("WidthText"));
    WidthText->setToolTip(QStringLiteral("Line Width"));
    // Two characters cap the width at 99; WidthText_KeyUp deals with text whose leading number is
    // 0.
    WidthText->setMaxLength(2);
    WidthText->setGeometry(88, 352, 25, 19);
    Label4 = controls::label(panel, "Label4", QStringLiteral("LINE WIDTH"), 8, 354, WidthText);

    FillColorSwatch = swatch(panel, "FillColorSwatch", QStringLiteral("Fill Color Picker"), 376);
    Label6 =
        controls::label(panel, "Label6", QStringLiteral("FILL COLOR"), 8, 380, FillColorSwatch);
    ForeColorSwatch = swatch(panel, "ForeColorSwatch", QStringLiteral("Line Color Picker"), 400);
    ForeColorSwatch->canvas().setForeColor(Qt::red);
    Label5 =
        controls::label(panel, "Label5", QStringLiteral("OUTLINE COLOR"), 8, 404, ForeColorSwatch);

    chkSnap = new QCheckBox(QStringLiteral("Tile Snap"), panel);
    chkSnap->setObjectName(QStringLiteral("chkSnap"));
    chkSnap->setChecked(true);
    chkSnap->move(8, 440);
    chkSnap->adjustSize();

    Text2 = new QLineEdit(panel);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAccessibleName(QStringLiteral("Scenario path"));
    Text2->hide();
    Text1 = new QTextEdit(panel);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Document buffer"));
    Text1->hide();
    FileDialog = new PictureBox(panel, QStringLiteral("FileDialog"));
    FileDialog->hide();
}

void MDIForm1::connectToolBar() {
    // Pairs each picture button with its handler so that a single loop makes all eight
    // connections; the handlers take no arguments, so clicked's checked flag is dropped.
    const std::pair<QToolButton*, void (MDIForm1::*)()> buttons[] = {
        {Command1, &MDIForm1::Command1_Click}, {Command2, &MDIForm1::Command2_Click},
        {Command3, &MDIForm1::Command3_Click}, {Command4, &MDIForm1::Command4_Click},
        {Command5, &MDIForm1::Command5_Click}, {Command6, &MDIForm1::Command6_Click},
        {Command7, &MDIForm1::Command7_Click}, {Command8, &MDIForm1::Command8_Click},
    };
    for (auto [button, handler] : buttons)
        connect(button, &QToolButton::clicked, this, handler);
    // currentIndexChanged fires on every index change, including those chooseShape makes, and only
    // stores the shape; activated fires only when the user picks an entry, and only that switches
    // the status text to Draw Mode.
    connect(ObjectCombo, &QComboBox::currentIndexChanged, this, &MDIForm1::ObjectCombo_Change);
    connect(ObjectCombo, &QComboBox::activated, this, &MDIForm1::ObjectCombo_Click);
    connect(ForeColorSwatch, &PictureBox::clicked, this, &MDIForm1::ForeColorSwatch_Click);
    connect(FillColorSwatch, &PictureBox::clicked, this, &MDIForm1::FillColorSwatch_Click);
}

// Creates one menu entry with its object name, caption and shortcut. A non-empty shortcut is also
// recorded in m_menuShortcuts, so eventFilter can give it priority over text boxes.
QAction* MDIForm1::addItem(QMenu* menu, const char* name, const QString& caption,
                           const QKeySequence& shortcut, void (MDIForm1::*handler)(),
                           bool checkable) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    if (!shortcut.isEmpty())
        m_menuShortcuts.insert(shortcut);
    action->setCheckable(checkable);
    // Example: Information Box starts checked; choosing it makes Qt uncheck it, the flip below
    // checks it again, and mnuInfo_Click then takes the hide branch and clears the mark itself.
    connect(action, &QAction::triggered, this, [this, action, handler, checkable] {
        // The handlers set the check marks themselves, from the state the
        // item had when it was chosen.
        if (checkable)
            action->setChecked(!action->isChecked());
        (this->*handler)();
    });
    return action;
}

void MDIForm1::buildMenus() {
    mnuFile = menuBar->addMenu(QStringLiteral("File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuNew = addItem(mnuFile, "mnuNew", QStringLiteral("New"),
                     QKeySequence(QStringLiteral("Ctrl+N")), &MDIForm1::mnuNew_Click);
    mnuOpen = addItem(mnuFile, "mnuOpen", QStringLiteral("Open"),
                      QKeySequence(QStringLiteral("Ctrl+O")), &MDIForm1::mnuOpen_Click);
    mnuSave = addItem(mnuFile, "mnuSave", QStringLiteral("Save"),
                      QKeySequence(QStringLiteral("Ctrl+S")), &MDIForm1::mnuSave_Click);
    mnuExport = mnuFile->addMenu(QStringLiteral("Export"));
    mnuExport->setObjectName(QStringLiteral("mnuExport"));
    mnubmp = addItem(mnuExport, "mnubmp", QStringLiteral("BitMap"), {}, &MDIForm1::mnubmp_Click);
    mnurtf =
        addItem(mnuExport, "mnurtf", QStringLiteral("Microsoft Word"), {}, &MDIForm1::mnurtf_Click);
    mnuFile->addSeparator();
    mnuExit = addItem(mnuFile, "mnuExit", QStringLiteral("Exit"),
                      QKeySequence(QStringLiteral("Ctrl+X")), &MDIForm1::mnuExit_Click);

    mnuEdit = menuBar->addMenu(QStringLiteral("Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuUndo = addItem(mnuEdit, "mnuUndo", QStringLiteral("Undo"),
                      QKeySequence(QStringLiteral("Ctrl+Z")), &MDIForm1::mnuUndo_Click);
    mnuRedo = addItem(mnuEdit, "mnuRedo", QStringLiteral("Redo"),
                      QKeySequence(QStringLiteral("Ctrl+R")), &MDIForm1::mnuRedo_Click);

    mnuShow2 = menuBar->addMenu(QStringLiteral("Show"));
    mnuShow2->setObjectName(QStringLiteral("mnuShow2"));
    mnuDungeon = addItem(mnuShow2, "mnuDungeon", QStringLiteral("Tile Set 1"),
                         QKeySequence(QStringLiteral("Ctrl+D")), &MDIForm1::mnuDungeon_Click, true);
    mnuTown = addItem(mnuShow2, "mnuTown", QStringLiteral("Tile Set 2"),
                      QKeySequence(QStringLiteral("Ctrl+F")), &MDIForm1::mnuTown_Click, true);
    mnuImport = addItem(mnuShow2, "mnuImport", QStringLiteral("Import Tile Set"), {},
                        &MDIForm1::mnuImport_Click, true);
    mnuLarge = addItem(mnuShow2, "mnuLarge", QStringLiteral("Import Large Tiles"), {},
                       &MDIForm1::mnuLarge_Click, true);
    mnuShow2->addSeparator();
    mnuInfo = addItem(mnuShow2, "mnuInfo", QStringLiteral("Information Box"),
                      QKeySequence(QStringLiteral("Ctrl+I")), &MDIForm1::mnuInfo_Click, true);
    mnuFoot = addItem(mnuShow2, "mnuFoot", QStringLiteral("FootNotes"), QKeySequence(Qt::Key_F1),
                      &MDIForm1::mnuFoot_Click, true);
    mnuBasic = addItem(mnuShow2, "mnuBasic", QStringLiteral("Basic Text"), QKeySequence(Qt::Key_F2),
                       &MDIForm1::mnuBasic_Click, true);
    mnuOutline = addItem(mnuShow2, "mnuOutline", QStringLiteral("Outline"),
                         QKeySequence(Qt::Key_F3), &MDIForm1::mnuOutline_Click, true);

    mnuTools = menuBar->addMenu(QStringLiteral("Tools"));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    mnuDice = addItem(mnuTools, "mnuDice", QStringLiteral("Dice Roller"), {},
                      &MDIForm1::mnuDice_Click, true);
    mnuPaper = addItem(mnuTools, "mnuPaper", QStringLiteral("Blank Map Paper"), {},
                       &MDIForm1::mnuPaper_Click);

    mnuHelp = menuBar->addMenu(QStringLiteral("Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuAbout =
        addItem(mnuHelp, "mnuAbout", QStringLiteral("Version"), {}, &MDIForm1::mnuAbout_Click);

    // Save, both exports, Undo and Redo start disabled.
    mnuSave->setEnabled(false);
    mnubmp->setEnabled(false);
    mnurtf->setEnabled(false);
    mnuUndo->setEnabled(false);
    mnuRedo->setEnabled(false);
    // Because Information Box starts checked, its first choice takes toggleWindow's hide branch,
    // which loads frmInfo through Forms::get and then hides it.
    mnuInfo->setChecked(true);
}

void MDIForm1::Show() {
    // Opens maximised and brings the frame to the front with the keyboard focus.
    showMaximized();
    raise();
    activateWindow();
}

void MDIForm1::Form_Load() {
    // Runs once, when Forms::get first makes the main window, and puts the shared app() state into
    // its starting values.
    AppState& s = app();
    s.tileSize = 30;
    s.textPreviewReset = true;
    s.drawGraphLines = false;
    s.scenarioOpen = false;
    setShowMenuEnabled(false);
    s.mapListExists = false;
    s.unsavedChanges = false;
    s.wordAvailable = true;

    const QString result = runWordProbe();
    // Forms::get loads frmCheck if it is not already loaded; the MDI area already exists at this
    // point, because the constructor registered it before Forms runs this load handler.
    Forms::get<frmCheck>()->Label1->setText(result);
}

// --- status bar and menu states ----------------------------------------

QString MDIForm1::statusMode() const {
    return StatusBar1->panelText(1);
}
void MDIForm1::setStatusMode(const QString& text) {
    StatusBar1->setPanelText(1, text);
}
QString MDIForm1::mapTypePanel() const {
    return StatusBar1->panelText(2);
}
void MDIForm1::setMapTypePanel(const QString& text) {
    StatusBar1->setPanelText(2, text);
}

void MDIForm1::applyMapTypeToMenus() {
    // Planet or World disables Tile Set 1 and Town enables it; any other text, an empty panel
    // included, leaves the item as it was.
    const QString type = mapTypePanel();
    if (type == QLatin1String("Planet") || type == QLatin1String("World"))
        mnuDungeon->setEnabled(false);
    else if (type == QLatin1String("Town"))
        mnuDungeon->setEnabled(true);
}

void MDIForm1::setShowMenuEnabled(bool enabled) {
    // Both the menu-bar entry and the menu itself are switched, so the menu can be neither opened
    // from the bar nor popped up elsewhere; showMenuEnabled reads only the bar entry.
    mnuShow2->menuAction()->setEnabled(enabled);
    mnuShow2->setEnabled(enabled);
}

bool MDIForm1::showMenuEnabled() const {
    return mnuShow2->menuAction()->isEnabled();
}

// A disabled Show menu offers nothing to choose: it does not pop up.
void MDIForm1::popupShowMenu() {
    if (showMenuEnabled())
        dialogs().popupMenu(mnuShow2, QCursor::pos());
}

// --- File ----------------------------------------------------------------

void MDIForm1::mnuNew_Click() {
    fileNew();
}
void MDIForm1::mnuOpen_Click() {
    fileOpen();
}
void MDIForm1::mnuSave_Click() {
    fileSave();
}
void MDIForm1::mnubmp_Click() {
    exportBitmap();
}
void MDIForm1::mnurtf_Click() {
    exportDocument();
}
void MDIForm1::mnuExit_Click() {
    runExitSequence();
}

void MDIForm1::runExitSequence() {
    // Set first, so that a close of the main window during the sequence, which arrives in
    // Form_QueryUnload in User mode, does not start the sequence a second time.
    m_exiting = true;
    AppState& s = app();
    bool saveCanvases = false;
    // The question is asked only when there are unsaved changes, and No is the default button;
    // without changes, nothing is saved.
    if (s.unsavedChanges) {
        saveCanvases =
            msgBox(QStringLiteral("You have made changes since the last save. Do you wish to save "
                                  "changes?"),
                   QStringLiteral("WAIT!!!!"), MsgButtons::YesNo, MsgResult::No,
                   MsgIcon::Critical) == MsgResult::Yes;
    }
    // Yes clears the changed flag and closes the layout windows through closeLayoutWindowsForSave;
    // No goes straight on to the clean-up.
    if (saveCanvases) {
        s.unsavedChanges = false;
        closeLayoutWindowsForSave();
    }
    // Forms::unload runs frmIcons' unload handlers only if that window is loaded, and otherwise
    // just returns true.
    Forms::unload<frmIcons>();
    // Each working map list is removed only when the shared state says it was created.
    if (s.mapListExists)
        WorkingFiles::remove(WorkingFiles::closedMapList());
    if (s.mapListCopyExists)
        WorkingFiles::remove(WorkingFiles::closedMapCopy());
    endProgram();
}

bool MDIForm1::Form_QueryUnload(UnloadMode mode) {
    // Always allows the unload. A close from the title bar runs the exit sequence unless that
    // sequence is already under way; an unload from code passes straight through.
    if (mode == UnloadMode::User && !m_exiting)
        runExitSequence();
    return true;
}

// --- Edit ----------------------------------------------------------------

// Undo puts the active layout window's snapshot back; any other active
// child window is passed over.
void MDIForm1::mnuUndo_Click() {
    if (auto* layout = qobject_cast<frmLayout*>(Forms::activeChild()))
        layout->undo();
}
void MDIForm1::mnuRedo_Click() {}

// --- Show and Tools ------------------------------------------------------

void MDIForm1::mnuDungeon_Click() {
    toggleWindow<frmDungeonTiles>(mnuDungeon);
}
void MDIForm1::mnuTown_Click() {
    toggleWindow<frmTownship>(mnuTown);
}
// The import windows leave their mark alone when closed from the title bar,
// so the next choice after such a close only clears the mark.
void MDIForm1::mnuImport_Click() {
    toggleWindow<frmImport>(mnuImport);
}
void MDIForm1::mnuLarge_Click() {
    toggleWindow<frmImportLargeTile>(mnuLarge);
}

void MDIForm1::mnuInfo_Click() {
    toggleWindow<frmInfo>(mnuInfo);
}

void MDIForm1::mnuFoot_Click() {
    // Unlike toggleWindow, a checked FootNotes item unloads frmFoot instead of hiding it, so the
    // next choice loads a fresh window through Forms::get.
    if (mnuFoot->isChecked()) {
        Forms::unload<frmFoot>();
        mnuFoot->setChecked(false);
    } else {
        Forms::get<frmFoot>()->Show();
        mnuFoot->setChecked(true);
    }
    // Both branches end the same way: for example, after the Line button has been chosen, toolKind
    // "Draw" moves into savedToolKind and toolKind is left empty.
    AppState& s = app();
    s.savedToolKind = s.toolKind;
    s.toolKind.clear();
}

void MDIForm1::mnuBasic_Click() {
    // Same pattern as FootNotes: a checked item unloads frmBasic, and an unchecked one loads and
    // shows it; this item also sets textPreviewReset.
    if (mnuBasic->isChecked()) {
        Forms::unload<frmBasic>();
        mnuBasic->setChecked(false);
    } else {
        Forms::get<frmBasic>()->Show();
        mnuBasic->setChecked(true);
    }
    AppState& s = app();
    s.textPreviewReset = true;
    s.savedToolKind = s.toolKind;
    s.toolKind.clear();
}

void MDIForm1::mnuOutline_Click() {
    toggleWindow<frmOutline>(mnuOutline);
}
void MDIForm1::mnuDice_Click() {
    toggleWindow<frmDice>(mnuDice);
}
void MDIForm1::mnuPaper_Click() {
    // Blank Map Paper has no check mark; every choice shows the window, loading it first if
    // needed.
    Forms::get<frmPaper>()->Show();
}

void MDIForm1::mnuAbout_Click() {
    dialogs().showModal(Forms::get<frmAbout>());
}

// --- tool bar --------------------------------------------------------------

namespace {
Canvas* activeCanvas() {
    // The drawing surface of the active child when that child is a layout window; any other active
    // child, or none at all, gives null.
    auto* layout = qobject_cast<frmLayout*>(Forms::activeChild());
    return layout ? &layout->Picture1->canvas() : nullptr;
}
} // namespace

void MDIForm1::Command1_Click() {
    app().toolKind = QStringLiteral("Geo");
    setStatusMode(QStringLiteral("Fill Mode"));
}

// The shape buttons choose their entry of the shape list; choosing it from
// here is not a click on the list, so the button's own status text stays.
void MDIForm1::chooseShape(const QString& status, int shape) {
    app().toolKind = QStringLiteral("Draw");
    setStatusMode(status);
    app().openFreehand = false;
    // Setting the index fires currentIndexChanged, so ObjectCombo_Change stores the shape, while
    // activated does not fire, so the status text set above stays. Example: Circle gives toolKind
    // "Draw", status "Circle", index 2 and shapeType 2; if the index already is 2, no signal
    // fires.
    ObjectCombo->setCurrentIndex(shape);
}

void MDIForm1::Command2_Click() {
    chooseShape(QStringLiteral("Box"), 1);
}
void MDIForm1::Command3_Click() {
    chooseShape(QStringLiteral("Circle"), 2);
}
void MDIForm1::Command4_Click() {
    chooseShape(QStringLiteral("Line"), 0);
}
void MDIForm1::Command7_Click() {
    chooseShape(QStringLiteral("Point"), 3);
}

void MDIForm1::Command5_Click() {
    app().toolKind = QStringLiteral("Pencil");
    setStatusMode(QStringLiteral("Freehand Mode"));
    // Both pencil buttons use the same tool kind; openFreehand alone tells the open freehand line
    // from the closed loop, which sets it to false.
    app().openFreehand = true;
}

void MDIForm1::Command6_Click() {
    app().toolKind = QStringLiteral("Pencil");
    setStatusMode(QStringLiteral("Closed Freehand Mode"));
    app().openFreehand = false;
}

void MDIForm1::Command8_Click() {
    app().toolKind = QStringLiteral("Beizer");
    armPolygon();
}

void MDIForm1::ObjectCombo_Change() {
    // An index of -1, meaning no entry, is stored as -1 as well.
    app().shapeType = qint16(ObjectCombo->currentIndex());
}

void MDIForm1::ObjectCombo_Click() {
    app().toolKind = QStringLiteral("Draw");
    setStatusMode(QStringLiteral("Draw Mode"));
}

void MDIForm1::WidthText_KeyUp() {
    // Runs on each key release the filter sees in the width box. Text whose leading number is 0
    // brings up the warning and is put back to 1; any other text stays as typed.
    if (leadingNumber(WidthText->text()) != 0)
        return;
    msgBox(QStringLiteral("Numbers 1 through 99 only!"));
    WidthText->setText(QStringLiteral("1"));
}

void MDIForm1::swatchClicked(PictureBox* swatch, bool lineColour) {
    // A cancelled colour dialog changes nothing. A chosen colour becomes the starting colour of
    // the next dialog and the swatch's background at once, even when no layout window is active.
    const std::optional<QColor> chosen = dialogs().chooseColor(m_lastColor);
    if (!chosen)
        return;
    m_lastColor = *chosen;
    swatch->setBackColor(*chosen);
    Canvas* canvas = activeCanvas();
    // Without an active layout canvas the colour goes no further: the canvas is not changed and
    // the swatch's face is not painted.
    if (!canvas)
        return;
    if (lineColour)
        canvas->setForeColor(*chosen);
    else
        canvas->setFillColor(*chosen);
    // The swatch's own face is then painted as a solid box from (0, 0) to app().swatchRight and
    // app().swatchBottom in the chosen colour.
    Canvas& face = swatch->canvas();
    face.setForeColor(*chosen);
    face.setFillColor(*chosen);
    face.setFillStyle(FillStyle::Solid);
    face.box({0, 0}, {app().swatchRight, app().swatchBottom});
}

void MDIForm1::ForeColorSwatch_Click() {
    swatchClicked(ForeColorSwatch, true);
}
void MDIForm1::FillColorSwatch_Click() {
    swatchClicked(FillColorSwatch, false);
}

// --- events ----------------------------------------------------------------

bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
    // Key releases in the width box go to WidthText_KeyUp and then continue to the usual handling,
    // since this branch filters nothing out.
    if (watched == WidthText && event->type() == QEvent::KeyRelease)
        WidthText_KeyUp();
    // Menu shortcuts win over the text boxes' own keys: Ctrl+X is Exit and
    // Ctrl+Z is Undo even while a text box has the focus.
    if (event->type() == QEvent::ShortcutOverride) {
        // A ShortcutOverride arrives before the key press itself. Returning true keeps the focused
        // text box from claiming the key, so the menu shortcut fires instead; combinations that
        // are not menu shortcuts, Ctrl+C for example, still reach the text box.
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        if (m_menuShortcuts.contains(pressed))
            return true;
    }
    // Every other event continues on its usual path.
    return Form::eventFilter(watched, event);
}
