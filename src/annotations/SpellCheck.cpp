/*
 * Connects the "Spell Check" buttons to the spelling engine. spellCheckBoxes and spellCheckBox
 * first test app().wordAvailable, then pass their texts to dialogs().checkSpelling and sanitize
 * what comes back. spellCheckTexts is the shared loop: it creates app().wordObject on first use
 * and opens one SpellSession per non-blank text. Each session that finds a misspelling goes to the
 * answer callback, and its final text replaces that entry. runSpellingDialog supplies a callback
 * that shows the frmSpelling window modally over each session.
 */
#include "annotations/SpellCheck.h"

#include "annotations/SpellEngine.h"
#include "annotations/SpellSession.h"
#include "annotations/frmSpelling.h"
#include "document/FieldText.h"
#include "shell/AppState.h"
#include "shell/FieldBoxes.h"
#include "shell/Forms.h"
#include "shell/UserDialogs.h"
#include "shell/WaitCursor.h"
#include "shell/WidgetDialogs.h"

#include <QPlainTextEdit>

#include <algorithm>

namespace vellum {

namespace {
void sorry() {
    msgBox(kNeedWordText, QStringLiteral("Sorry"));
}
} // namespace

void spellCheckBoxes(std::initializer_list<QPlainTextEdit*> boxes) {
    if (!app().wordAvailable) {
        sorry();
        return;
    }
    QStringList texts;
    for (QPlainTextEdit* box : boxes)
        texts << fieldboxes::text(box);
    const QStringList checked = dialogs().checkSpelling(texts);
    // A corrected word may bring a double quote or a character the file
    // cannot hold; the box gets what the file will keep.
    qsizetype i = 0;
    for (QPlainTextEdit* box : boxes) {
        // Only boxes whose text changed are rewritten. For three boxes where only the second was
        // corrected, only the second box is set. The size test keeps a shorter result list from
        // being read past its end.
        if (i < checked.size() && checked[i] != texts[i])
            fieldboxes::setText(box, FieldText::sanitized(checked[i]));
        ++i;
    }
}

std::optional<QString> spellCheckBox(const QString& text) {
    if (!app().wordAvailable) {
        sorry();
        return std::nullopt;
    }
    return FieldText::sanitized(dialogs().checkSpelling(text));
}

QStringList spellCheckTexts(const QStringList& texts,
                            const std::function<void(SpellSession&)>& answer) {
    QStringList result = texts;
    const bool nothingToCheck = std::all_of(texts.begin(), texts.end(),
                                            [](const QString& t) { return t.trimmed().isEmpty(); });
    if (nothingToCheck) {
        msgBox(kNothingMisspeltText, kSpellingTitle);
        return result;
    }
    {
        // The wait cursor lasts only for engine creation, so it is gone before any "Sorry"
        // message.
        WaitCursor wait;
        if (!app().wordObject)
            app().wordObject = SpellEngine::create();
    }
    // The engine stays loaded for the rest of the run (and keeps what was
    // ignored); this check holds on to it whatever happens meanwhile.
    const std::shared_ptr<SpellEngine> engine = app().wordObject;
    if (!engine) {
        sorry();
        return result;
    }
    bool foundAny = false;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts[i].trimmed().isEmpty())
            continue;
        std::optional<SpellSession> session;
        {
            WaitCursor wait;
            // The session constructor already looks up words up to the first misspelt one, which
            // is why the wait cursor covers it.
            session.emplace(texts[i], *engine);
        }
        // A text with no misspelling keeps its original entry, and no window is shown for it.
        if (!session->foundAny())
            continue;
        foundAny = true;
        answer(*session);
        result[i] = session->text();
        // Closing ends the whole check; later texts keep their original entries, and no final
        // message is shown.
        if (session->closed())
            return result;
    }
    // The final message depends on whether any text had a misspelling, not on whether anything was
    // changed.
    msgBox(foundAny ? kCheckCompleteText : kNothingMisspeltText, kSpellingTitle);
    return result;
}

QStringList runSpellingDialog(const QStringList& texts) {
    return spellCheckTexts(texts, [](SpellSession& session) {
        frmSpelling* window = Forms::get<frmSpelling>();
        window->begin(&session);
        WidgetDialogs::runModal(window);
    });
}

} // namespace vellum
