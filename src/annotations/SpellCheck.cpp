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
    // A corrected word may bring a double quote or a character the file
    // cannot hold; the box gets what the file will keep.
    for (QPlainTextEdit* box : boxes)
        fieldboxes::setText(box,
                            FieldText::sanitized(dialogs().checkSpelling(fieldboxes::text(box))));
}

std::optional<QString> spellCheckBox(const QString& text) {
    if (!app().wordAvailable) {
        sorry();
        return std::nullopt;
    }
    return FieldText::sanitized(dialogs().checkSpelling(text));
}

QString spellCheckText(const QString& text, const std::function<void(SpellSession&)>& answer) {
    if (text.trimmed().isEmpty())
        return text;
    std::optional<SpellSession> session;
    {
        WaitCursor wait;
        if (!app().wordObject)
            app().wordObject = SpellEngine::create();
        if (app().wordObject)
            session.emplace(text, *app().wordObject);
    }
    // The engine stays loaded for the rest of the run (and keeps what was
    // ignored); this check holds on to it whatever happens meanwhile.
    const std::shared_ptr<SpellEngine> engine = app().wordObject;
    if (!session) {
        sorry();
        return text;
    }
    if (!session->foundAny()) {
        msgBox(kNothingMisspeltText, kSpellingTitle);
        return text;
    }
    answer(*session);
    if (!session->closed())
        msgBox(kCheckCompleteText, kSpellingTitle);
    return session->text();
}

QString runSpellingDialog(const QString& text) {
    return spellCheckText(text, [](SpellSession& session) {
        frmSpelling* window = Forms::get<frmSpelling>();
        window->begin(&session);
        WidgetDialogs::runModal(window);
    });
}

} // namespace vellum
