#pragma once

#include "shell/Form.h"

#include <QSize>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The fields of a footnote (label and three descriptions) with their
// "Spell Check" button, shared by the window that makes a footnote and the
// one that changes it. A double quote typed into any box becomes an
// apostrophe, since the scenario file's text fields cannot hold one.
class FootnoteForm : public vellum::Form {
    Q_OBJECT
public:
    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* Text1; // the label
    QLabel* Label2;
    QPlainTextEdit* txtbeg;
    QLabel* Label3;
    QPlainTextEdit* txtread;
    QLabel* Label4;
    QPlainTextEdit* txtNoread;
    QPushButton* Command1; // "Spell Check"

    // Checks the three descriptions in turn; the label is not checked.
    void Command1_Click();

protected:
    FootnoteForm(const char* name, const QString& caption, QSize outerSize);
    // Takes its size and its place (left 2800, top 100 twips).
    void Form_Load() override;

private:
    QSize m_outerSize;
};
