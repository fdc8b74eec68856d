#pragma once

#include "shell/Form.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

// Blank map paper: choose graph or hex paper and print it.
class frmPaper : public vellum::Form {
    Q_OBJECT
public:
    frmPaper();

    QGroupBox* Frame1;
    QRadioButton* Option1; // "Graph Paper"
    QRadioButton* Option2; // "Hex Paper"
    QPushButton* Command1; // "Print"

    void Command1_Click();

protected:
    void Form_Load() override;
};
