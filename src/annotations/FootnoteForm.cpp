/*
 * Builds the footnote fields on one borderless frame that fills the window. The frame holds a
 * label box, three multi-line description boxes (each named by a caption whose buddy it is) and a
 * button that spell-checks the descriptions. The constructor only lays out and wires the controls,
 * and every box goes through fieldboxes::guard. Form_Load later applies the outer size kept from
 * the constructor and stretches the frame over the window.
 */
#include "annotations/FootnoteForm.h"

#include "annotations/SpellCheck.h"
#include "shell/Controls.h"
#include "shell/FieldBoxes.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace vellum;

FootnoteForm::FootnoteForm(const char* name, const QString& caption, QSize outerSize)
    : Form(Kind::MdiChild), m_outerSize(outerSize) {
    using namespace controls;
    setObjectName(QString::fromLatin1(name));
    setCaption(caption);
    // The frame starts at the origin and covers the whole outer size; Form_Load resizes it again
    // once the window has its real size.
    Frame1 = borderlessFrame(this, "Frame1", {0, 0, outerSize.width(), outerSize.height()});

    Text1 = textBox(Frame1, "Text1", {8, 24, 97, 27});
    // At most 11 characters can be typed as the label.
    Text1->setMaxLength(11);
    QFont labelFont(QStringLiteral("MS Sans Serif"));
    labelFont.setPointSizeF(9.75);
    labelFont.setStyleHint(QFont::SansSerif);
    Text1->setFont(labelFont);
    Label1 = label(Frame1, "Label1", QStringLiteral("Footnote Number"), {8, 8, 97, 17});
    // The buddy lets each caption's mnemonic move focus to the box below it.
    Label1->setBuddy(Text1);
    txtbeg = memo(Frame1, "txtbeg", {8, 80, 465, 65});
    Label2 = label(Frame1, "Label2", QStringLiteral("Beginning Description"), {8, 64, 121, 17});
    Label2->setBuddy(txtbeg);
    txtread = memo(Frame1, "txtread", {8, 160, 465, 73});
    Label3 = label(Frame1, "Label3", QStringLiteral("Reading Description"), {8, 144, 121, 17});
    Label3->setBuddy(txtread);
    txtNoread = memo(Frame1, "txtNoread", {8, 248, 465, 137});
    Label4 = label(Frame1, "Label4", QStringLiteral("Non-read description"), {8, 232, 121, 17});
    Label4->setBuddy(txtNoread);
    Command1 = button(Frame1, "Command1", QStringLiteral("Spell Check"), {8, 392, 97, 17});

    fieldboxes::guard(Text1);
    fieldboxes::guard(txtbeg);
    fieldboxes::guard(txtread);
    fieldboxes::guard(txtNoread);
    connect(Command1, &QPushButton::clicked, this, &FootnoteForm::Command1_Click);
}

void FootnoteForm::Form_Load() {
    setOuterSize(m_outerSize.width(), m_outerSize.height());
    // The frame follows size() after setOuterSize, not the outer size given to the constructor.
    Frame1->resize(size());
    Move(2800, 100);
}

void FootnoteForm::Command1_Click() {
    spellCheckBoxes({txtbeg, txtread, txtNoread});
}
