/*
 * Builds the main window through AppFixture and checks its state at start. The tests cover the
 * menu actions by object name, with their captions, shortcuts, enabled and checked states; the
 * order of the menus; and the toolbar controls with their items, positions and tool tips. They
 * also cover the status bar panels as a screen reader reads them, the shared app() values that
 * building the window sets, and the popup of the Show menu on a right click over the MDI
 * workspace. Each test makes its own fixture and calls fx.main() to get the window. The popup goes
 * through fx.dialogs, which records the call so the test can count it.
 */
#include "TestFixtures.h"
#include "TestRegistry.h"

#include "annotations/frmCheck.h"
#include "canvas/frmIcons.h"
#include "canvas/frmInfo.h"
#include "document/WorkingFiles.h"
#include "shell/AppState.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "shell/StatusPanels.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

using namespace vellum;

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void menuTreeAtStart_data();
    void menuTreeAtStart();
    void menuOrder();
    void showMenuDisabledByLoad();
    void toolBarControls();
    void toolButtons_data();
    void toolButtons();
    void statusBarPanels();
    void startValues();
    void rightReleaseOverWorkspacePopsUpShowMenu();
};

void MainWindowTest::menuTreeAtStart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    // One data row per action, tagged with its object name. An empty shortcut gives an empty
    // QKeySequence, so an item listed without one is checked to have none.
    auto row = [](const char* name, const char* caption, const char* shortcut, bool enabled,
                  bool checked) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption)
                            << QString::fromLatin1(shortcut) << enabled << checked;
    };
    row("mnuNew", "New", "Ctrl+N", true, false);
    row("mnuOpen", "Open", "Ctrl+O", true, false);
    row("mnuSave", "Save", "Ctrl+S", false, false);
    row("mnubmp", "BitMap", "", false, false);
    row("mnurtf", "Microsoft Word", "", false, false);
    row("mnuExit", "Exit", "Ctrl+X", true, false);
    row("mnuUndo", "Undo", "Ctrl+Z", false, false);
    row("mnuRedo", "Redo", "Ctrl+R", false, false);
    row("mnuDungeon", "Tile Set 1", "Ctrl+D", true, false);
    row("mnuTown", "Tile Set 2", "Ctrl+F", true, false);
    row("mnuImport", "Import Tile Set", "", true, false);
    row("mnuLarge", "Import Large Tiles", "", true, false);
    // The only row whose action starts checked.
    row("mnuInfo", "Information Box", "Ctrl+I", true, true);
    row("mnuFoot", "FootNotes", "F1", true, false);
    row("mnuBasic", "Basic Text", "F2", true, false);
    row("mnuOutline", "Outline", "F3", true, false);
    row("mnuDice", "Dice Roller", "", true, false);
    row("mnuPaper", "Blank Map Paper", "", true, false);
    row("mnuAbout", "Version", "", true, false);
}

void MainWindowTest::menuTreeAtStart() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    AppFixture fx;
    MDIForm1* m = fx.main();
    // findChild searches every descendant of the window, so the action is found in whichever menu
    // holds it; a null result fails the row.
    auto* item = m->findChild<QAction*>(name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    // Compared as key sequences, so the text "Ctrl+N" is parsed, not matched as a string.
    QCOMPARE(item->shortcut(), QKeySequence(shortcut));
    QCOMPARE(item->isEnabled(), enabled);
    QCOMPARE(item->isChecked(), checked);
}

void MainWindowTest::menuOrder() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    QStringList top;
    for (QAction* a : m->menuBar->actions())
        top << a->text();
    QCOMPARE(top, (QStringList{"File", "Edit", "Show", "Tools", "Help"}));
    auto captions = [](QMenu* menu) {
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    };
    QCOMPARE(captions(m->mnuFile), (QStringList{"New", "Open", "Save", "Export", "-", "Exit"}));
    QCOMPARE(captions(m->mnuExport), (QStringList{"BitMap", "Microsoft Word"}));
    QCOMPARE(captions(m->mnuShow2),
             (QStringList{"Tile Set 1", "Tile Set 2", "Import Tile Set", "Import Large Tiles", "-",
                          "Information Box", "FootNotes", "Basic Text", "Outline"}));
    QCOMPARE(captions(m->mnuTools), (QStringList{"Dice Roller", "Blank Map Paper"}));
    QCOMPARE(captions(m->mnuHelp), (QStringList{"Version"}));
}

void MainWindowTest::showMenuDisabledByLoad() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    // The state of a whole menu is read from its menuAction. Show starts disabled while File and
    // Export are enabled.
    QVERIFY(!m->mnuShow2->menuAction()->isEnabled());
    QVERIFY(m->mnuFile->menuAction()->isEnabled());
    QVERIFY(m->mnuExport->menuAction()->isEnabled());
}

void MainWindowTest::toolBarControls() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    QCOMPARE(m->windowTitle(), QStringLiteral("Harrowgate - The Vellum System 2"));
    // The window starts maximized, and the side toolbar is 119 pixels wide.
    QVERIFY(m->isMaximized());
    QCOMPARE(m->Toolbar2->width(), 119);

    auto items = [](QComboBox* c) {
        QStringList list;
        for (int i = 0; i < c->count(); ++i)
            list << c->itemText(i);
        return list;
    };
    QCOMPARE(items(m->ObjectCombo), (QStringList{"Line", "Box", "Circle", "Point"}));
    // ObjectCombo keeps its four items while it and its label are hidden.
    QVERIFY(m->ObjectCombo->isHidden());
    QVERIFY(m->Label1->isHidden());
    QCOMPARE(m->Label1->text(), QStringLiteral("DRAW TYPE"));
    QCOMPARE(items(m->DrawCombo),
             (QStringList{"Dash", "DashDot", "DashDotDot", "Dot", "Solid", "Transparent"}));
    QCOMPARE(items(m->FillCombo),
             (QStringList{"Cross", "Diagonal Cross", "Downward Diagonal", "Horizontal Line",
                          "Solid", "Transparent", "Upward Diagonal", "Vertical Line"}));
    // Geometries are relative to the parent widget; the two combos stand 48 pixels apart, at y 272
    // and 320.
    QCOMPARE(m->DrawCombo->geometry(), QRect(8, 272, 105, 21));
    QCOMPARE(m->FillCombo->geometry(), QRect(8, 320, 105, 21));
    QCOMPARE(m->DrawCombo->toolTip(), QStringLiteral("Outline Types"));
    QCOMPARE(m->FillCombo->toolTip(), QStringLiteral("Fill Types"));
    QCOMPARE(m->Label2->text(), QStringLiteral("DRAW LINE TYPE"));
    QCOMPARE(m->Label3->text(), QStringLiteral("DRAW FILL TYPE"));
    // Label2 is the buddy of the line-type combo, so the label's mnemonic moves focus to it.
    QCOMPARE(m->Label2->buddy(), m->DrawCombo);

    QCOMPARE(m->WidthText->text(), QStringLiteral("1"));
    // At most two characters can be typed into the line width.
    QCOMPARE(m->WidthText->maxLength(), 2);
    QCOMPARE(m->WidthText->geometry(), QRect(88, 352, 25, 19));
    QCOMPARE(m->WidthText->toolTip(), QStringLiteral("Line Width"));
    QCOMPARE(m->Label4->text(), QStringLiteral("LINE WIDTH"));

    QCOMPARE(m->FillColorSwatch->geometry(), QRect(88, 376, 25, 25));
    QCOMPARE(m->FillColorSwatch->backColor(), QColor(Qt::black));
    QCOMPARE(m->FillColorSwatch->toolTip(), QStringLiteral("Fill Color Picker"));
    QCOMPARE(m->ForeColorSwatch->geometry(), QRect(88, 400, 25, 25));
    QCOMPARE(m->ForeColorSwatch->backColor(), QColor(Qt::black));
    // Both swatches show a black back colour; the outline swatch's canvas also holds red as its
    // fore colour.
    QCOMPARE(m->ForeColorSwatch->canvas().foreColor(), QColor(Qt::red));
    QCOMPARE(m->ForeColorSwatch->toolTip(), QStringLiteral("Line Color Picker"));
    QCOMPARE(m->Label6->text(), QStringLiteral("FILL COLOR"));
    QCOMPARE(m->Label5->text(), QStringLiteral("OUTLINE COLOR"));

    QCOMPARE(m->chkSnap->text(), QStringLiteral("Tile Snap"));
    QVERIFY(m->chkSnap->isChecked());
    QCOMPARE(m->chkSnap->pos(), QPoint(8, 440));

    QVERIFY(m->Text2->isHidden());
    QVERIFY(m->Text1->isHidden());
}

void MainWindowTest::toolButtons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QPoint>("position");
    // Eight buttons in two columns at x 0 and 56 and four rows 56 pixels apart. Each is 57 by 57,
    // so neighbours overlap by one pixel.
    QTest::newRow("Command5") << "Command5"
                              << "Freehand Pencil" << QPoint(0, 0);
    QTest::newRow("Command6") << "Command6"
                              << "Closed Loop Freehand Pencil" << QPoint(56, 0);
    QTest::newRow("Command8") << "Command8"
                              << "Polygon" << QPoint(0, 56);
    QTest::newRow("Command1") << "Command1"
                              << "Fill" << QPoint(56, 56);
    QTest::newRow("Command2") << "Command2"
                              << "Box" << QPoint(0, 112);
    QTest::newRow("Command3") << "Command3"
                              << "Circle" << QPoint(56, 112);
    QTest::newRow("Command4") << "Command4"
                              << "Line" << QPoint(0, 168);
    QTest::newRow("Command7") << "Command7"
                              << "Point" << QPoint(56, 168);
}

void MainWindowTest::toolButtons() {
    QFETCH(QString, name);
    QFETCH(QString, tip);
    QFETCH(QPoint, position);
    AppFixture fx;
    MDIForm1* m = fx.main();
    auto* button = m->Toolbar2->findChild<QToolButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->toolTip(), tip);
    QCOMPARE(button->geometry(), QRect(position, QSize(57, 57)));
    // Every button has an icon loaded.
    QVERIFY(!button->icon().isNull());
}

void MainWindowTest::statusBarPanels() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    // Both panels start with no text.
    QCOMPARE(m->StatusBar1->panelText(1), QString());
    QCOMPARE(m->StatusBar1->panelText(2), QString());
    auto* p1 = m->StatusBar1->findChild<QLabel*>("Panel1");
    auto* p2 = m->StatusBar1->findChild<QLabel*>("Panel2");
    QVERIFY(p1 && p2);
    // The two panels share the width, differing by at most one pixel.
    QVERIFY(qAbs(p1->width() - p2->width()) <= 1);
    // A screen reader reads each panel's text, and hears it change.
    QAccessibleInterface* mode = QAccessible::queryAccessibleInterface(p1);
    QAccessibleInterface* type = QAccessible::queryAccessibleInterface(p2);
    QVERIFY(mode && type);
    // setStatusMode writes Panel1 and setMapTypePanel writes Panel2; the accessible Name follows
    // each change.
    m->setStatusMode(QStringLiteral("Tile Mode"));
    m->setMapTypePanel(QStringLiteral("Town"));
    QCOMPARE(mode->text(QAccessible::Name), QStringLiteral("Tile Mode"));
    QCOMPARE(type->text(QAccessible::Name), QStringLiteral("Town"));
    m->setStatusMode(QStringLiteral("Fill Mode"));
    QCOMPARE(mode->text(QAccessible::Name), QStringLiteral("Fill Mode"));
    QCOMPARE(mode->text(QAccessible::Description), QStringLiteral("Status mode"));
}

void MainWindowTest::startValues() {
    AppFixture fx;
    // These are set to values other than those expected below, so the assertions show that
    // fx.main() sets them: tileSize goes from 0 to 30, and the three flags flip.
    app().tileSize = 0;
    app().textPreviewReset = false;
    app().drawGraphLines = true;
    app().unsavedChanges = true;
    fx.main();
    QCOMPARE(app().tileSize, qint16(30));
    QVERIFY(app().textPreviewReset);
    QVERIFY(!app().drawGraphLines);
    // No scenario is open and no map list exists at start, and no tool kind is chosen.
    QVERIFY(!app().scenarioOpen);
    QVERIFY(!app().mapListExists);
    QVERIFY(!app().unsavedChanges);
    QCOMPARE(app().toolKind, QString());
}

void MainWindowTest::rightReleaseOverWorkspacePopsUpShowMenu() {
    AppFixture fx;
    MDIForm1* m = fx.main();
    // Mouse events of the MDI area go to its viewport, so the clicks are sent there.
    QWidget* workspace = m->mdiArea->viewport();
    // While the Show menu is disabled it has nothing to offer.
    QTest::mouseClick(workspace, Qt::RightButton, {}, QPoint(300, 300));
    QVERIFY(fx.dialogs.callsOf(ScriptedDialogs::Kind::Popup).isEmpty());
    // Once Show is enabled, a left click still records no popup; only the right click below does.
    m->setShowMenuEnabled(true);
    QTest::mouseClick(workspace, Qt::LeftButton, {}, QPoint(300, 300));
    QVERIFY(fx.dialogs.callsOf(ScriptedDialogs::Kind::Popup).isEmpty());
    QTest::mouseClick(workspace, Qt::RightButton, {}, QPoint(300, 300));
    const auto popups = fx.dialogs.callsOf(ScriptedDialogs::Kind::Popup);
    // mouseClick sends a press and a release, and exactly one popup of the Show menu is recorded.
    QCOMPARE(popups.size(), 1);
    QCOMPARE(popups.first().menu, m->mnuShow2);
}

VELLUM_TEST(MainWindowTest);
#include "tst_mainwindow.moc"
