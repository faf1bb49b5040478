#include "game/ui/PreferencesController.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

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
}

void PreferencesController::SetSymbols(bool shown) {
    if (_preferences.symbols == shown) return;
    _preferences.symbols = shown;
    std::string error;
    // The choice still applies for this run when the disk refuses it.
    if (!PreferencesFile::Write(PreferencesPath(), _preferences, error))
        engine::Debug::LogWarning("The preferences were not saved: " + error);
    onSymbolsChanged.Raise();
}

}  // namespace game
