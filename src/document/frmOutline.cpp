/*
 * Keeps the tree of maps and footnotes for the open scenario and reacts to clicks on it. Nodes are
 * looked up by key through m_nodes, which addNode fills and removeAllNodes empties together with
 * the tree. A click records the node's text in the hidden Text1 and, for a leaf, its parent's text
 * in Text2. The map-edit form reads Text1, and the footnote lookup here reads Text2. A click also
 * sets the map type panel, reopens a pending closed map of that title, and opens a matching
 * footnote for editing.
 */
#include "document/frmOutline.h"

#include "annotations/frmFootEdit.h"
#include "document/ClosedMapList.h"
#include "document/LayoutOpener.h"
#include "document/ScenarioDialogs.h"
#include "document/ScenarioFile.h"
#include "document/frmMapedit.h"
#include "document/frmNewEdit.h"
#include "document/frmNewMap.h"
#include "shell/AppState.h"
#include "shell/Controls.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "shell/UserDialogs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace vellum;

namespace {
// The node's key is stored on its item under this role, next to the visible text.
constexpr int KeyRole = Qt::UserRole;
} // namespace

frmOutline::frmOutline() : Form(Kind::MdiChild) {
    using namespace controls;
    setObjectName(QStringLiteral("frmOutline"));
    Frame1 = groupBox(this, "Frame1", {}, {0, 0, 378, 234});
    TreeView1 = new QTreeWidget(Frame1);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setAccessibleName(QStringLiteral("Maps and footnotes"));
    TreeView1->setGeometry(16, 16, 209, 209);
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    cmdNew = button(Frame1, "cmdNew", QStringLiteral("New Map"), {232, 16, 137, 17});
    Command1 =
        button(Frame1, "Command1", QStringLiteral("Edit Map Description"), {232, 40, 137, 17});
    Command2 =
        button(Frame1, "Command2", QStringLiteral("Edit Scenario Descripton"), {232, 64, 137, 17});
    Text1 = textBox(Frame1, "Text1", {240, 96, 121, 19});
    Text1->setAccessibleName(QStringLiteral("Node clicked last"));
    // Text1 and Text2 are hidden and disabled; they only carry the last click to this form and to
    // other forms.
    Text1->setEnabled(false);
    Text1->hide();
    Text2 = textBox(Frame1, "Text2", {240, 136, 121, 19});
    Text2->setAccessibleName(QStringLiteral("Map of the footnote clicked last"));
    Text2->setEnabled(false);
    Text2->hide();

    connect(cmdNew, &QPushButton::clicked, this, &frmOutline::cmdNew_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOutline::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmOutline::Command2_Click);
    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { TreeView1_NodeClick(item); });
}

void frmOutline::Form_Load() {
    setClientSize(378, 234);
    placeOnScreen(2);
    mainForm()->mnuOutline->setChecked(true);
}

// The close box only hides the outline: it lives as long as the program.
bool frmOutline::Form_QueryUnload(UnloadMode mode) {
    // A close started by the program goes ahead; only a close by the user is turned into a hide.
    if (mode != UnloadMode::User)
        return true;
    mainForm()->mnuOutline->setChecked(false);
    Hide();
    return false;
}

// --- keyed nodes -------------------------------------------------------------

QTreeWidgetItem* frmOutline::addNode(const QString& key, const QString& text,
                                     const QString& parentKey) {
    // An empty or unknown parent key puts the node at the top level, because node() gives null for
    // a missing key.
    QTreeWidgetItem* parent = parentKey.isEmpty() ? nullptr : node(parentKey);
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TreeView1);
    item->setText(0, text);
    item->setData(0, KeyRole, key);
    // A repeated key points the hash at the new item; the older item stays in the tree but can no
    // longer be found by key.
    m_nodes.insert(key, item);
    return item;
}

QTreeWidgetItem* frmOutline::node(const QString& key) const {
    return m_nodes.value(key);
}

QString frmOutline::nodeText(const QString& key) const {
    QTreeWidgetItem* item = node(key);
    return item ? item->text(0) : QString();
}

void frmOutline::removeAllNodes() {
    // clear() deletes the items, so the hash is emptied along with the tree and holds no dangling
    // pointers.
    TreeView1->clear();
    m_nodes.clear();
}

void frmOutline::setLinesAtRoot(bool on) {
    TreeView1->setRootIsDecorated(on);
}

// --- buttons -----------------------------------------------------------------

void frmOutline::cmdNew_Click() {
    Forms::get<frmNewMap>()->Show();
    Hide();
}

void frmOutline::Command1_Click() {
    if (!Text1->text().isEmpty())
        Forms::get<frmMapedit>()->Show();
    else
        msgBox(QStringLiteral("You must choose a map to edit"));
}

void frmOutline::Command2_Click() {
    Forms::get<frmNewEdit>()->Show();
}

// --- node click ----------------------------------------------------------------

void frmOutline::TreeView1_NodeClick(QTreeWidgetItem* clicked) {
    if (!clicked)
        return;
    AppState& s = app();
    MDIForm1* main = mainForm();
    s.unsavedChanges = true;
    const QString text = clicked->text(0);
    Text1->setText(text);
    // Text2 changes only when a leaf with a parent is clicked, so after a root click it still
    // names the map of the last footnote clicked.
    if (clicked->childCount() == 0 && clicked->parent())
        Text2->setText(clicked->parent()->text(0));

    ScenarioFile::readMaps(s.scenarioPath, [&](const MapRecord& map) {
        if (map.title == text)
            main->setMapTypePanel(map.type);
    });
    main->applyMapTypeToMenus();

    // Each closed-map record with this title is reopened through openLayoutWindow with
    // openMapFromFile set. The title is then taken off the list, even when no record matched.
    if (s.closedMapsPending != 0) {
        for (const MapRecord& map : ClosedMapList::records()) {
            if (map.title != text)
                continue;
            s.lastMapRecord = map;
            s.openMapFromFile = 1;
            openLayoutWindow();
        }
        reportStoreFailure(ClosedMapList::remove(text));
    }

    const QString mapTitle = Text2->text();
    // A footnote matches on both its map title and its label, so equal labels on different maps
    // are kept apart.
    ScenarioFile::readFootnotes(s.scenarioPath, [&](const FootnoteRecord& footnote) {
        if (footnote.mapTitle != mapTitle || footnote.label != text)
            return;
        frmFootEdit* editor = Forms::get<frmFootEdit>();
        editor->Show();
        editor->fill(footnote);
    });
}
