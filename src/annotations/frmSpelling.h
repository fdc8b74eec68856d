#pragma once

#include "shell/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace vellum {
class SpellSession;
struct SpellAction;
} // namespace vellum

// The spelling dialog: each misspelt word in its sentence, with suggestions,
// a box for the replacement and the user's answers. Modal over the main
// window; the decisions are the session's, the window only shows them.
class frmSpelling : public vellum::Form {
    Q_OBJECT
public:
    frmSpelling();

    // Shows the session's current word; the window unloads itself when the
    // session has no word left.
    void begin(vellum::SpellSession* session);

    QLabel* lblContext;
    QTextEdit* txtContext;
    QLabel* lblChange;
    QLineEdit* txtChange;
    QLabel* lblSuggestions;
    QListWidget* lstSuggestions;
    QLabel* lblLanguage;
    QComboBox* cboLanguage;
    QPushButton* cmdIgnore;
    QPushButton* cmdIgnoreAll;
    QPushButton* cmdAdd;
    QPushButton* cmdChange;
    QPushButton* cmdChangeAll;
    QPushButton* cmdClose;

    void cmdIgnore_Click();
    void cmdIgnoreAll_Click();
    void cmdAdd_Click();
    void cmdChange_Click();
    void cmdChangeAll_Click();
    void cmdClose_Click();
    void cboLanguage_Click();

protected:
    void Form_Load() override;
    bool Form_QueryUnload(vellum::UnloadMode mode) override;
    void Form_Unload() override { m_session = nullptr; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    void answer(const vellum::SpellAction& action);
    void showWord();
    void fillLanguages();

    vellum::SpellSession* m_session = nullptr;
};
