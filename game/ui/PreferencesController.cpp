/*
 * Keeps one Preferences value in memory, read at creation, and lets each setter change it and then
 * write the whole value back through PreferencesFile. The language also goes through the engine's
 * text table, and MotionReduced answers for callers that may run without the controller.
 */
#include "game/ui/PreferencesController.h"

#include "platform/engine/Application.h"
#include "game/ui/LanguageChoice.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/ui/TextTable.h"

namespace game {
namespace {
std::filesystem::path PreferencesPath() {
    return engine::Application::persistentDataPath() / PreferencesFile::kFileName;
}
}  // namespace

void PreferencesController::OnCreate() {
    Singleton::OnCreate();
    std::string note;
    _preferences = PreferencesFile::Read(PreferencesPath(), note);
    if (!note.empty()) engine::Debug::Log(note);
    LanguageChoice::Apply(_preferences.language);
}

void PreferencesController::Save() {
    std::string error;
    // The choice still applies for this run when the disk refuses it.
    if (!PreferencesFile::Write(PreferencesPath(), _preferences, error))
        engine::Debug::LogWarning("The preferences were not saved: " + error);
}

void PreferencesController::SetSymbols(bool shown) {
    // The same value again costs no disk write and raises no event.
    if (_preferences.symbols == shown) return;
    _preferences.symbols = shown;
    Save();
    onSymbolsChanged.Raise();
}

bool PreferencesController::reducedMotion() const {
    return _preferences.reducedMotion.value_or(engine::Application::systemPrefersReducedMotion);
}

// An unset optional equals neither true nor false, so the first call gets past the comparison and
// is saved, even for false; only a repeated choice returns early.
void PreferencesController::SetReducedMotion(bool reduced) {
    // Recorded even when it matches the system's: from now on the player's choice holds.
    if (_preferences.reducedMotion == reduced) return;
    _preferences.reducedMotion = reduced;
    Save();
}

bool PreferencesController::SetLanguage(const std::string& code) {
    engine::TextTable& table = engine::Engine::Current()->Service<engine::TextTable>();
    // The table switches first, so a language it refuses leaves the stored choice and the file as
    // they were.
    if (!table.SetLanguage(code)) return false;
    _preferences.language = code;
    Save();
    return true;
}

bool MotionReduced() {
    const PreferencesController* preferences = PreferencesController::Instance();
    return preferences ? preferences->reducedMotion() : engine::Application::systemPrefersReducedMotion;
}

}  // namespace game
