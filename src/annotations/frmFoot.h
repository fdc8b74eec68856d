#pragma once

#include "annotations/FootnoteForm.h"

class frmLayout;

// Makes a footnote: its label and three descriptions are appended to the
// scenario file under the map being worked on, a node joins the outline,
// and the window stays loaded, hidden, until the canvas has printed the
// label where the user clicks.
class frmFoot : public FootnoteForm {
    Q_OBJECT
public:
    frmFoot();

    QPushButton* cmdOK;
    QPushButton* cmdExit;

    void cmdOK_Click();
    void cmdExit_Click();

protected:
    void Form_Load() override;
    bool Form_QueryUnload(vellum::UnloadMode mode) override;

private:
    // The map window the user was working in: the most recently active
    // child window other than this one, when it is a layout window.
    frmLayout* mapWindowBehind() const;
    // Back to the state before OK, the window shown with its texts.
    void comeBack(const QString& statusMode);
    void addOutlineNode(const QString& mapTitle, const QString& label);
};
