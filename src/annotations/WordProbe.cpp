#include "annotations/WordProbe.h"

#include "annotations/SpellEngine.h"
#include "shell/AppState.h"

namespace vellum {

QString runWordProbe() {
    app().wordAvailable = true;
    // The dictionary the probe loaded stays for the checks of this run, so
    // the first "Spell Check" does not load it again.
    app().wordObject = SpellEngine::create();
    if (app().wordObject)
        return kSpellingWorks;
    app().wordAvailable = false;
    return kSpellingUnavailable;
}

} // namespace vellum
