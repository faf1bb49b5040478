#pragma once

#include "game/ui/PreferencesFile.h"
#include "platform/engine/Event.h"
#include "platform/engine/Singleton.h"

namespace game {

// Holds the player's preferences for the run: read from their file at creation, written back at every
// change. A preference applies at once through its event.
class PreferencesController : public engine::Singleton<PreferencesController> {
public:
    engine::GameEvent onSymbolsChanged;

    template <class V>
    void Fields(V& /*v*/) {}

    void OnCreate() override;

    bool symbols() const { return _preferences.symbols; }
    void SetSymbols(bool shown);
    // Whether the decorative motion is left out: the player's choice once made, the system's until then.
    bool reducedMotion() const;
    bool reducedMotionChosen() const { return _preferences.reducedMotion.has_value(); }
    void SetReducedMotion(bool reduced);
    // The language the player chose, empty for none; choosing one switches the game's texts at once.
    const std::string& language() const { return _preferences.language; }
    // False, changing nothing, when the language's texts or font cannot be read.
    bool SetLanguage(const std::string& code);

private:
    void Save();

    Preferences _preferences;
};

// The reduced-motion setting of the running game, the system's when there is no preferences controller.
bool MotionReduced();

}  // namespace game
