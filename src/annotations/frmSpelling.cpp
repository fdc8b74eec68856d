/*
 * Shows a spell-check session one word at a time. begin stores the session, fills the language
 * list and shows the current word. Each button becomes a SpellAction passed to answer, which
 * applies it to the session and shows whatever word comes next; showWord unloads the window once
 * the session has no word left. Choosing another language reloads the engine's dictionary and has
 * the session recheck. Form_Unload clears the session pointer, so clicks that arrive later do
 * nothing.
 */
#include "annotations/frmSpelling.h"

#include "annotations/PersonalWords.h"
#include "annotations/SpellEngine.h"
#include "annotations/SpellSession.h"
#include "shell/Controls.h"
#include "shell/Forms.h"
#include "shell/MDIForm1.h"
#include "shell/UserDialogs.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTextEdit>

using namespace vellum;

namespace {

// Turns a dictionary code into a readable name, e.g. en_US gives "English (United States)"; a code
// QLocale does not recognise is shown as it stands.
QString languageName(const QString& code) {
    const QLocale locale(code);
    if (locale.language() == QLocale::C)
        return code;
    return QStringLiteral("%1 (%2)").arg(QLocale::languageToString(locale.language()),
                                         QLocale::territoryToString(locale.territory()));
}

// The sentence with the misspelt word in red.
QString contextHtml(const QString& sentence, WordSpan word) {
    // Escaping keeps any <, > or & in the sentence literal, and each LF becomes an HTML line
    // break.
    const auto escaped = [](const QString& s) {
        return s.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    };
    // The CRs are dropped from the shown text, so the word's start moves back by the CRs before
    // it, e.g. a start of 12 with two CRs before it becomes 10.
    QString plain = sentence;
    plain.remove(QLatin1Char('\r'));
    const qsizetype crBefore = sentence.left(word.start).count(QLatin1Char('\r'));
    const qsizetype start = word.start - crBefore;
    return escaped(plain.left(start)) + QStringLiteral("<b><font color=\"#c00000\">") +
           escaped(plain.mid(start, word.length)) + QStringLiteral("</font></b>") +
           escaped(plain.mid(start + word.length));
}

} // namespace

frmSpelling::frmSpelling() : Form(Kind::TopLevel) {
    using namespace controls;
    setObjectName(QStringLiteral("frmSpelling"));
    setCaption(QStringLiteral("Spelling"));
    // A dialog frame with only a title and a close box, without minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    txtContext = new QTextEdit(this);
    txtContext->setObjectName(QStringLiteral("txtContext"));
    txtContext->setGeometry(8, 24, 360, 64);
    txtContext->setReadOnly(true);
    lblContext = label(this, "lblContext", QStringLiteral("Not in Dictionary:"), 8, 8, txtContext);
    txtChange = textBox(this, "txtChange", {8, 112, 360, 21});
    lblChange = label(this, "lblChange", QStringLiteral("Change To:"), 8, 96, txtChange);
    lstSuggestions = new QListWidget(this);
    lstSuggestions->setObjectName(QStringLiteral("lstSuggestions"));
    lstSuggestions->setGeometry(8, 160, 360, 104);
    lblSuggestions =
        label(this, "lblSuggestions", QStringLiteral("Suggestions:"), 8, 144, lstSuggestions);
    cboLanguage = new QComboBox(this);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    cboLanguage->setGeometry(8, 288, 360, 22);
    lblLanguage =
        label(this, "lblLanguage", QStringLiteral("Dictionary Language:"), 8, 272, cboLanguage);

    cmdIgnore = button(this, "cmdIgnore", QStringLiteral("Ignore"), {376, 24, 120, 23});
    cmdIgnoreAll = button(this, "cmdIgnoreAll", QStringLiteral("Ignore All"), {376, 52, 120, 23});
    cmdAdd = button(this, "cmdAdd", QStringLiteral("Add to Dictionary"), {376, 80, 120, 23});
    cmdChange = button(this, "cmdChange", QStringLiteral("Change"), {376, 112, 120, 23});
    cmdChangeAll = button(this, "cmdChangeAll", QStringLiteral("Change All"), {376, 140, 120, 23});
    cmdClose = button(this, "cmdClose", QStringLiteral("Close"), {376, 288, 120, 23});
    // Change is the default button; keyPressEvent also maps Return and Enter to Change.
    cmdChange->setDefault(true);

    // When the list is cleared the signal can fire with no current item, so the check stops a
    // clear from emptying the replacement box.
    connect(lstSuggestions, &QListWidget::currentTextChanged, txtChange, [this](const QString& s) {
        if (lstSuggestions->currentItem())
            txtChange->setText(s);
    });
    connect(lstSuggestions, &QListWidget::itemDoubleClicked, this, &frmSpelling::cmdChange_Click);
    connect(cmdIgnore, &QPushButton::clicked, this, &frmSpelling::cmdIgnore_Click);
    connect(cmdIgnoreAll, &QPushButton::clicked, this, &frmSpelling::cmdIgnoreAll_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmSpelling::cmdAdd_Click);
    connect(cmdChange, &QPushButton::clicked, this, &frmSpelling::cmdChange_Click);
    connect(cmdChangeAll, &QPushButton::clicked, this, &frmSpelling::cmdChangeAll_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmSpelling::cmdClose_Click);
    // activated fires only on a choice by the user, so setting the index in code does not reload a
    // dictionary.
    connect(cboLanguage, &QComboBox::activated, this, &frmSpelling::cboLanguage_Click);
}

void frmSpelling::Form_Load() {
    // Owned by the main window: no task-bar entry of its own, centred over it.
    MDIForm1* main = Forms::find<MDIForm1>();
    // The flags are passed again because setParent without them resets the window flags and the
    // dialog would turn into a child widget.
    if (main)
        setParent(main, windowFlags());
    setClientSize(504, 320);
    if (main)
        move(main->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    else
        placeOnScreen(2);
}

void frmSpelling::begin(SpellSession* session) {
    m_session = session;
    fillLanguages();
    showWord();
}

void frmSpelling::fillLanguages() {
    // No combo-box signal reaches a slot while the list is rebuilt.
    const QSignalBlocker quiet(cboLanguage);
    cboLanguage->clear();
    const QString current = m_session->engine().language();
    QStringList languages = SpellEngine::installedLanguages();
    // The engine's language is added when it is not installed, so findData below can still select
    // it.
    if (!languages.contains(current))
        languages.prepend(current);
    for (const QString& code : languages)
        cboLanguage->addItem(languageName(code), code);
    cboLanguage->setCurrentIndex(cboLanguage->findData(current));
}

void frmSpelling::showWord() {
    // A missing session or an empty one ends the dialog.
    if (!m_session || !m_session->hasWord()) {
        Unload();
        return;
    }
    txtContext->setHtml(contextHtml(m_session->sentence(), m_session->wordInSentence()));
    const QString word = m_session->word();
    const QStringList suggestions = m_session->suggestions();
    lstSuggestions->clear();
    if (suggestions.isEmpty()) {
        // A disabled placeholder shows there are no suggestions, and the box starts from the word
        // itself.
        auto* none = new QListWidgetItem(QStringLiteral("(no suggestions)"), lstSuggestions);
        none->setFlags(Qt::NoItemFlags);
        txtChange->setText(word);
    } else {
        lstSuggestions->addItems(suggestions);
        // Selecting the first row copies it into the box through the currentTextChanged
        // connection.
        lstSuggestions->setCurrentRow(0);
    }
    // Focus goes to the box with its text selected, so typing replaces the proposed word.
    txtChange->setFocus();
    txtChange->selectAll();
}

void frmSpelling::answer(const SpellAction& action) {
    if (!m_session)
        return;
    // A false result is reported as a failed save to the personal word list; the next word is
    // shown either way.
    if (!m_session->apply(action))
        msgBox(QStringLiteral("The word could not be saved in your personal word list (") +
                   PersonalWords::filePath() +
                   QStringLiteral("). It is accepted until the program ends."),
               QStringLiteral("Spelling"), MsgButtons::OK, MsgResult::OK, MsgIcon::Exclamation);
    showWord();
}

void frmSpelling::cmdIgnore_Click() {
    answer(SpellAction::ignore());
}
void frmSpelling::cmdIgnoreAll_Click() {
    answer(SpellAction::ignoreAll());
}
void frmSpelling::cmdAdd_Click() {
    answer(SpellAction::addToDictionary());
}
void frmSpelling::cmdChange_Click() {
    answer(SpellAction::change(txtChange->text()));
}
void frmSpelling::cmdChangeAll_Click() {
    answer(SpellAction::changeAll(txtChange->text()));
}
void frmSpelling::cmdClose_Click() {
    answer(SpellAction::close());
}

// Another dictionary: the current word and those after it are looked at
// again in that language.
void frmSpelling::cboLanguage_Click() {
    if (!m_session)
        return;
    // The item's data holds the code; its text is only the readable name.
    const QString code = cboLanguage->currentData().toString();
    if (!m_session->engine().setLanguage(code)) {
        msgBox(QStringLiteral("The dictionary ") + code + QStringLiteral(" could not be loaded."),
               QStringLiteral("Spelling"), MsgButtons::OK, MsgResult::OK, MsgIcon::Exclamation);
        // Rebuilding selects the engine's current language again, so the box stops showing the
        // choice that failed.
        fillLanguages();
        return;
    }
    m_session->recheck();
    showWord();
}

// The close box ends the check like Close; the changes made so far stay.
bool frmSpelling::Form_QueryUnload(UnloadMode mode) {
    // Unloads started by code apply nothing here; m_session may already be null if begin was never
    // called.
    if (mode == UnloadMode::User && m_session)
        m_session->apply(SpellAction::close());
    return true;
}

// When these keys reach the window, Return and Enter act as Change and Escape as Close; all other
// keys go to the default handling.
void frmSpelling::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        cmdChange_Click();
        return;
    case Qt::Key_Escape:
        cmdClose_Click();
        return;
    default:
        Form::keyPressEvent(event);
    }
}
