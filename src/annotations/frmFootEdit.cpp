/*
 * Edits a stored footnote in a window built on FootnoteForm. fill copies a record into the boxes,
 * with the label box disabled and the map title held in a hidden box. OK builds a record from the
 * boxes and passes it to ScenarioFile::editFootnote, unloading only when the rewrite succeeds.
 */
#include "annotations/frmFootEdit.h"

#include "document/FootnoteRecord.h"
#include "document/ScenarioDialogs.h"
#include "document/ScenarioFile.h"
#include "shell/AppState.h"
#include "shell/Controls.h"
#include "shell/FieldBoxes.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace vellum;

frmFootEdit::frmFootEdit()
    : FootnoteForm("frmFootEdit", QStringLiteral("FootNote Edit"), QSize(496, 420)) {
    using namespace controls;
    // With the label disabled and the title hidden, the record OK builds carries the same map
    // title and label that fill put in, and these pick the footnotes to rewrite.
    Text1->setEnabled(false);
    Text2 = textBox(Frame1, "Text2", {8, 0, 97, 19});
    Text2->setAccessibleName(QStringLiteral("Map title"));
    Text2->hide();
    cmdOK = button(Frame1, "cmdOK", QStringLiteral("OK"), {208, 392, 81, 17});
    connect(cmdOK, &QPushButton::clicked, this, &frmFootEdit::cmdOK_Click);
}

void frmFootEdit::fill(const FootnoteRecord& footnote) {
    Text2->setText(footnote.mapTitle);
    Text1->setText(footnote.label);
    fieldboxes::setText(txtbeg, footnote.beginning);
    fieldboxes::setText(txtread, footnote.reading);
    fieldboxes::setText(txtNoread, footnote.nonRead);
}

// Every footnote of this map and label gets the three descriptions; a
// failed rewrite keeps the window open with its texts.
void frmFootEdit::cmdOK_Click() {
    // The description boxes are read as they are at the moment of the click.
    const FootnoteRecord edited{Text2->text(), Text1->text(), fieldboxes::text(txtbeg),
                                fieldboxes::text(txtread), fieldboxes::text(txtNoread)};
    if (const StoreResult done = ScenarioFile::editFootnote(app().scenarioPath, edited);
        !done.ok()) {
        reportStoreFailure(done);
        return;
    }
    Unload();
}
