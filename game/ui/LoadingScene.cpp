/*
 * Sets the text language at creation, then runs two routines side by side: one cycles the dots
 * without end, the other starts the load and copies its progress to the bar frame by frame. The
 * engine settings changed for the load are global, and the load's completed event sets them again.
 */
#include "game/ui/LoadingScene.h"

#include <memory>
#include <string>

#include "game/ui/LanguageChoice.h"
#include "game/ui/PreferencesFile.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {
constexpr int kMainSceneBuildIndex = 1;
constexpr double kDotInterval = 0.5;
}  // namespace

void LoadingScene::OnCreate() {
    // The main scene's preferences do not exist yet, so the first texts read the choice from its file.
    std::string note;
    // The note is dropped here; the preferences controller reads the same file later and logs it.
    const Preferences preferences = PreferencesFile::Read(
        engine::Application::persistentDataPath() / PreferencesFile::kFileName, note);
    LanguageChoice::Apply(preferences.language);
}

void LoadingScene::OnStart() {
    RunRoutine(StartUp());
}

engine::Routine LoadingScene::StartUp() {
    RunRoutine(LoadingText());
    // Lets a frame pass between starting the dots and starting the load.
    co_await engine::NextFrame{};
    RunRoutine(LoadMainScene());
}

engine::Routine LoadingScene::LoadingText() {
    int x = 0;
    co_await engine::WaitSeconds{kDotInterval};
    while (true) {
        // x runs through 0, 1 and 2, and one dot more than x is shown. The step comes before the
        // text, so the first text set here has two dots, the next three, then one.
        x = x > 1 ? 0 : x + 1;
        if (engine::Text* text = loadingText.Get())
            text->SetKey("loading.dots", {{"dots", std::string(static_cast<std::size_t>(x + 1), '.')}});
        co_await engine::WaitSeconds{kDotInterval};
    }
}

engine::Routine LoadingScene::LoadMainScene() {
    engine::Application::garbageCollectorMode = engine::GarbageCollectorMode::Disabled;
    engine::Application::backgroundLoadingPriority = engine::ThreadPriority::High;
    const std::shared_ptr<engine::AsyncOperation> operation =
        engine::SceneManager::Get().LoadSceneAsync(kMainSceneBuildIndex);
    // The listener is stored in the operation itself, so it holds a weak pointer; a shared one
    // would make the operation keep itself alive.
    operation->completed.AddListener([weak = std::weak_ptr<engine::AsyncOperation>(operation)] {
        if (const auto done = weak.lock()) CompleteLoading(*done);
    });
    while (operation->progress() < 1.0f) {
        if (engine::Image* bar = fillBar.Get()) bar->fillAmount = operation->progress();
        co_await engine::EndOfFrame{};
    }
}

void LoadingScene::CompleteLoading(engine::AsyncOperation& /*operation*/) {
    engine::Application::backgroundLoadingPriority = engine::ThreadPriority::Normal;
    engine::Application::garbageCollectorMode = engine::GarbageCollectorMode::Enabled;
}

}  // namespace game
