/*
 * Keeps the wanted languages in one function-local static, so the setters and the decision need no
 * object, and hands the result to the engine's text table. The setters only store: a language set
 * after Apply changes nothing on the screen until Apply runs again.
 */
#include "game/ui/LanguageChoice.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/ui/LanguageMatch.h"
#include "platform/ui/TextTable.h"

namespace game {
namespace {

struct Wanted {
    std::vector<std::string> system;
    std::string run;
};

Wanted& State() {
    static Wanted wanted;
    return wanted;
}

bool Has(const std::vector<std::string>& available, const std::string& code) {
    return std::find(available.begin(), available.end(), code) != available.end();
}

}  // namespace

void LanguageChoice::SetSystemLanguages(std::vector<std::string> languages) {
    State().system = std::move(languages);
}

void LanguageChoice::SetRunLanguage(std::string code) {
    State().run = std::move(code);
}

std::string LanguageChoice::Decide(const std::string& chosen, const std::vector<std::string>& available) {
    const Wanted& wanted = State();
    // A run language settles the matter here, matched or not; neither the player's choice nor the
    // system's languages are looked at.
    if (!wanted.run.empty()) {
        const std::string run = engine::MatchLanguage({wanted.run}, available);
        if (!run.empty()) return run;
        engine::Debug::LogWarning("There are no texts in the language " + wanted.run + "; the run is in English");
        return engine::TextTable::kEnglish;
    }
    // The choice must equal an available code exactly, without MatchLanguage: with texts for "en"
    // and "de", a chosen "de-AT" is passed over and the system's languages decide.
    if (!chosen.empty() && Has(available, chosen)) return chosen;
    const std::string system = engine::MatchLanguage(wanted.system, available);
    return system.empty() ? engine::TextTable::kEnglish : system;
}

void LanguageChoice::Apply(const std::string& chosen) {
    engine::TextTable& table = engine::Engine::Current()->Service<engine::TextTable>();
    table.SetLanguage(Decide(chosen, table.languages()));
}

}  // namespace game
