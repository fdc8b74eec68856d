/*
 * Builds a map layout window and routes its events. The constructor lays out a white viewport
 * holding the canvas picture box, two scroll bars that slide the canvas to negative offsets, and
 * two hidden picture boxes, SavePic1 backing the LayoutCanvas's undo snapshot. Each mouse press,
 * move and release gathers the tool bar and palette settings through readInputs, hands them to the
 * LayoutCanvas, and applies the returned cursor, status mode and beep; a release asking for a
 * commit copies the canvas through the icon window's scratch box. Activation, deactivation and
 * closing keep the main window's menus, status bar, image file and closed-map list in step with
 * this window.
 */
#include "canvas/frmLayout.h"

#include "annotations/frmBasic.h"
#include "annotations/frmFoot.h"
#include "canvas/BlankGrid.h"
#include "canvas/PictureBox.h"
#include "canvas/frmIcons.h"
#include "canvas/frmInfo.h"
#include "document/ClosedMapList.h"
#include "document/MapImage.h"
#include "document/ScenarioDialogs.h"
#include "document/ScenarioFile.h"
#include "shell/AppState.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "shell/WaitCursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScrollBar>

using namespace vellum;

frmLayout::frmLayout() : Form(Kind::MdiChild) {
    setObjectName(QStringLiteral("frmLayout"));
    setCaption(QStringLiteral("Layout"));

    farPict = new QWidget(this);
    farPict->setObjectName(QStringLiteral("farPict"));
    farPict->setGeometry(0, 0, 728, 728);
    farPict->setAutoFillBackground(true);
    QPalette white = farPict->palette();
    white.setColor(QPalette::Window, Qt::white);
    farPict->setPalette(white);

    Picture1 = new PictureBox(farPict, QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Map canvas"));
    Picture1->setGeometry(0, 8, 722, 722);
    Picture1->setBackColor(palette().color(QPalette::Base));
    Picture1->canvas().setForeColor(palette().color(QPalette::Text));
    // The canvas font; where that face is missing, a bold sans-serif.
    QFont font(QStringLiteral("MS Sans Serif"), 12, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    Picture1->canvas().setFont(font);
    Picture1->setAutoSize(true);

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setAccessibleName(QStringLiteral("Scroll the map sideways"));
    HScroll1->setGeometry(0, 728, 729, 17);
    // The scroll ranges are fixed here in pixels: the canvas can shift at most 110 pixels sideways
    // and 350 up and down.
    HScroll1->setRange(0, 110);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(10);
    // With tracking off, valueChanged fires only when the thumb is released, so the canvas jumps
    // once at the end of a drag rather than following it.
    HScroll1->setTracking(false);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setAccessibleName(QStringLiteral("Scroll the map up and down"));
    VScroll1->setGeometry(728, 0, 17, 721);
    VScroll1->setRange(0, 350);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(30);
    VScroll1->setTracking(false);

    pic = new PictureBox(this, QStringLiteral("pic"));
    pic->setGeometry(360, 336, 193, 169);
    pic->setAutoSize(true);
    pic->hide();
    SavePic1 = new PictureBox(this, QStringLiteral("SavePic1"));
    SavePic1->setGeometry(280, 192, 81, 33);
    SavePic1->setAutoSize(true);
    SavePic1->hide();

    // The canvas logic draws on Picture1's canvas and keeps its undo snapshot on SavePic1's, so
    // both boxes must exist before this line.
    m_canvas = std::make_unique<LayoutCanvas>(Picture1->canvas(), SavePic1->canvas());

    connect(HScroll1, &QScrollBar::valueChanged, this, &frmLayout::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmLayout::VScroll1_Change);
    connect(Picture1, &PictureBox::mouseDown, this, &frmLayout::Picture1_MouseDown);
    connect(Picture1, &PictureBox::mouseMove, this, &frmLayout::Picture1_MouseMove);
    connect(Picture1, &PictureBox::mouseUp, this, &frmLayout::Picture1_MouseUp);
}

frmLayout::~frmLayout() = default;

void frmLayout::Form_Load() {
    setOuterSize(743, 747);
    // Opening a layout window counts as an unsaved change to the scenario.
    app().unsavedChanges = true;
    Move(2300, 100);
}

void frmLayout::Form_Activate() {
    MDIForm1* main = mainForm();
    AppState& s = app();
    main->mnubmp->setEnabled(true);
    // Only a new map's window takes the graph paper: laid over an existing
    // map's canvas it would wipe the drawing.
    if (s.drawGraphLines && m_awaitingGraphPaper)
        Picture1->setPicture(Forms::get<frmIcons>()->Picture2->picture());
    // Cleared on every activation, so the graph paper is laid on the first activation at most.
    m_awaitingGraphPaper = false;
    s.unsavedChanges = true;
    // The status bar shows the type of the map now active; a map keeps its
    // type, so the scenario file is read for it once.
    if (m_mapType.isEmpty()) {
        const QString title = caption();
        ScenarioFile::readMaps(s.scenarioPath, [&](const MapRecord& map) {
            // The first map whose title equals the caption wins; the isEmpty test keeps later
            // records with the same title from overwriting it.
            if (map.title == title && m_mapType.isEmpty())
                m_mapType = map.type;
        });
    }
    if (!m_mapType.isEmpty())
        main->setMapTypePanel(m_mapType);
    main->applyMapTypeToMenus();
    // A pending request to save the image is served by whichever layout window activates next, and
    // then cleared.
    if (s.saveImageOnActivate) {
        saveMapImage();
        s.saveImageOnActivate = false;
    }
}

void frmLayout::saveMapImage() {
    reportStoreFailure(MapImage::save(mainForm()->Text2->text(), caption(), Picture1->image()));
}

void frmLayout::Form_Deactivate() {
    MDIForm1* main = mainForm();
    // Undo and the bitmap menu apply only to an active layout window; the next activation
    // re-enables mnubmp, and undo returns with the next press or release.
    main->mnuUndo->setEnabled(false);
    main->mnubmp->setEnabled(false);
}

// The window never refuses to close. Closed by the program (Save, New, Open,
// exit) it only saves its map image; closed by the user, the map also enters
// the closed-map list so that the outline can reopen it.
bool frmLayout::Form_QueryUnload(UnloadMode) {
    AppState& s = app();
    // closingForSave is a text flag, "Yes" or "No"; resetting it here makes the next close count
    // as the user's.
    if (s.closingForSave == QLatin1String("Yes")) {
        saveMapImage();
        s.closingForSave = QStringLiteral("No");
        return true;
    }
    // The list is updated before the image is saved, and its failure reported only afterwards, so
    // a list error never keeps the image from being written.
    const StoreResult listed = ClosedMapList::addOnUserClose(s.scenarioPath, caption());
    saveMapImage();
    reportStoreFailure(listed);
    return true;
}

// --- scrolling --------------------------------------------------------------

void frmLayout::HScroll1_Change() {
    // Scrolling right by n pixels shifts the canvas n pixels left inside farPict: a value of 40
    // puts its left edge at x = -40.
    Picture1->move(-HScroll1->value(), Picture1->y());
}
void frmLayout::VScroll1_Change() {
    Picture1->move(Picture1->x(), -VScroll1->value());
}

// --- mouse work -------------------------------------------------------------

CanvasInputs frmLayout::readInputs() const {
    MDIForm1* main = mainForm();
    CanvasInputs in;
    in.tileSnap = main->chkSnap->isChecked();
    in.lineTypeIndex = main->DrawCombo->currentIndex();
    in.fillTypeIndex = main->FillCombo->currentIndex();
    in.shapeIndex = main->ObjectCombo->currentIndex();
    in.widthText = main->WidthText->text();
    in.fillSwatch = main->FillColorSwatch->backColor();
    // Without an open Information box, the current tile keeps CanvasInputs' default.
    if (frmInfo* info = Forms::find<frmInfo>())
        in.currentTile = info->keyedTile();
    // The text tools read their text from their window at every event.
    const QString& kind = app().toolKind;
    if (kind == QLatin1String("Basic")) {
        if (frmBasic* basic = Forms::find<frmBasic>())
            in.placedText = basic->Text1->text();
        // The canvas decides when the text window closes, so it is handed a callback rather than
        // the window.
        in.unloadTextWindow = [] { Forms::unload<frmBasic>(); };
    } else if (kind == QLatin1String("Footnotes")) {
        if (frmFoot* foot = Forms::find<frmFoot>())
            in.placedText = foot->Text1->text();
        in.unloadTextWindow = [] { Forms::unload<frmFoot>(); };
    }
    in.popupShowMenu = [] { mainForm()->popupShowMenu(); };
    return in;
}

void frmLayout::apply(const CanvasOutcome& out) {
    if (out.cursorShape)
        Picture1->setCursor(Qt::CursorShape(*out.cursorShape));
    if (out.statusMode)
        mainForm()->setStatusMode(*out.statusMode);
    if (out.beep)
        QApplication::beep();
}

void frmLayout::Picture1_MouseDown(int button, int shift, float x, float y) {
    MDIForm1* main = mainForm();
    // A press starts a new edit: redo is lost and undo becomes possible.
    main->mnuRedo->setEnabled(false);
    main->mnuUndo->setEnabled(true);
    // A press reads the current tile; a closed Information box comes back.
    frmInfo::ensureLoaded();
    const CanvasInputs in = readInputs();
    // The wait cursor shows only while the Geo tool works, for the lifetime of this scope.
    WaitCursor hourglass(app().toolKind == QLatin1String("Geo"));
    apply(m_canvas->press(button, shift, x, y, in));
}

void frmLayout::Picture1_MouseMove(int button, int shift, float x, float y) {
    // The move is handled first, so the row and column shown below are the ones the canvas
    // computed for this very position.
    const CanvasOutcome out = m_canvas->move(button, shift, x, y, readInputs());
    frmInfo* info = frmInfo::ensureLoaded();
    info->Text1->setText(QString::number(m_canvas->gMouseRow));
    info->Text2->setText(QString::number(m_canvas->gMouseCol));
    apply(out);
}

void frmLayout::Picture1_MouseUp(int button, int shift, float x, float y) {
    mainForm()->mnuUndo->setEnabled(true);
    const CanvasOutcome out = m_canvas->release(button, shift, x, y, readInputs());
    apply(out);
    // Only a release whose outcome asks for it commits; other releases leave the committed picture
    // as it was.
    if (out.commit)
        commitCanvas();
}

void frmLayout::printText(const QString& text, QPoint at) {
    Canvas& canvas = Picture1->canvas();
    canvas.setCurrentPos(float(at.x()), float(at.y()));
    canvas.print(text);
    // Printed text is committed at once, like a finished stroke.
    commitCanvas();
}

void frmLayout::commitCanvas() {
    PictureBox* scratch = Forms::get<frmIcons>()->picTExtSave;
    // The shown image makes a round trip through the icon window's scratch box and back into
    // Picture1's picture, which is what makes the drawn pixels Picture1's picture.
    scratch->setPicture(Picture1->image());
    Picture1->setPicture(scratch->picture());
}

void frmLayout::undo() {
    m_canvas->undo();
}
