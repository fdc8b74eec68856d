#pragma once

#include "shell/Form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

// A short free text for the map. OK puts the canvas into text mode; the
// window stays loaded, hidden, until the canvas has printed the text where
// the user clicks.
class frmBasic : public vellum::Form {
    Q_OBJECT
public:
    frmBasic();

    QGroupBox* Frame1;
    QLineEdit* Text1;
    QPushButton* Command1; // "OK"

    void Command1_Click();

protected:
    void Form_Load() override;
    bool Form_QueryUnload(vellum::UnloadMode mode) override;
};
