#pragma once

#include "annotations/FootnoteForm.h"

namespace vellum {
struct FootnoteRecord;
}

// Changes the three descriptions of a footnote chosen in the outline; its
// map title and label stay as they are.
class frmFootEdit : public FootnoteForm {
    Q_OBJECT
public:
    frmFootEdit();

    QLineEdit* Text2; // the map title, never shown
    QPushButton* cmdOK;

    // Fills the window from a footnote record.
    void fill(const vellum::FootnoteRecord& footnote);
    void cmdOK_Click();
};
