/*
 * Collects a short map text in a child window whose text box takes at most 47 characters. OK sets
 * the tool kind to "Basic", switches the status to text mode, unchecks the Basic menu item and
 * hides the window without unloading it. Loading also hides the angle controls of an open
 * Information window.
 */
#include "annotations/frmBasic.h"

#include "canvas/frmInfo.h"
#include "shell/AppState.h"
#include "shell/Controls.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace vellum;

frmBasic::frmBasic() : Form(Kind::MdiChild) {
    using namespace controls;
    setObjectName(QStringLiteral("frmBasic"));
    setCaption(QStringLiteral("Basic Text"));
    Frame1 = borderlessFrame(this, "Frame1", {0, 0, 299, 93});
    Text1 = textBox(Frame1, "Text1", {8, 32, 281, 19});
    Text1->setMaxLength(47);
    Text1->setAccessibleName(QStringLiteral("Text for the map"));
    Command1 = button(Frame1, "Command1", QStringLiteral("OK"), {96, 64, 97, 17});
    connect(Command1, &QPushButton::clicked, this, &frmBasic::Command1_Click);
}

void frmBasic::Form_Load() {
    setOuterSize(299, 93);
    // The frame is sized to the client area just set, so its controls cover the whole window.
    Frame1->resize(size());
    MoveLeft(5);
    // The Information box's angle read-out means nothing for text.
    if (frmInfo* info = Forms::find<frmInfo>()) {
        info->Text3->hide();
        info->HScroll1->hide();
    }
}

void frmBasic::Command1_Click() {
    app().toolKind = QStringLiteral("Basic");
    mainForm()->setStatusMode(QStringLiteral("Text Mode"));
    mainForm()->mnuBasic->setChecked(false);
    Hide();
}

// Only a close by the user unchecks the menu item; unloads started by code leave it as it is, and
// the unload is never refused.
bool frmBasic::Form_QueryUnload(UnloadMode mode) {
    if (mode == UnloadMode::User)
        mainForm()->mnuBasic->setChecked(false);
    return true;
}
