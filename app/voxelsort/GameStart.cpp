#include "app/voxelsort/GameStart.h"

#include <filesystem>

#include "app/voxelsort/DeviceOutputs.h"
#include "app/voxelsort/GameHost.h"
#include "game/ui/LanguageChoice.h"
#include "game/GameComponents.h"
#include "platform/engine/Application.h"
#include "platform/backend/SystemLanguages.h"
#include "platform/engine/SceneManager.h"

namespace voxelsort {
namespace {

constexpr int kLoadingScene = 0;
constexpr int kMainScene = 1;

}  // namespace

std::unique_ptr<runner::RunnerHost> StartGame(engine::Engine&, const runner::RunnerOptions& options,
                                              runner::FrameDriver& driver) {
    game::RegisterGameComponents();
    // Headless runs speak English unless told otherwise, so their dumps do not depend on the machine.
    game::LanguageChoice::SetSystemLanguages(options.headless ? std::vector<std::string>{} : engine::SystemLanguages());
    game::LanguageChoice::SetRunLanguage(options.language);
    // Sound and vibration are installed before the first scene, which may play them at once.
    std::unique_ptr<DeviceOutputs> outputs = options.headless ? nullptr : std::make_unique<DeviceOutputs>();
    auto& scenes = engine::SceneManager::Get();
    scenes.SetBuildList({"scenes/Loading.scene.json", "scenes/Main.scene.json"});
    // The loading scene opens first and loads the main scene in the background.
    const bool hasLoadingScene = std::filesystem::exists(engine::Application::dataPath() / scenes.buildList()[kLoadingScene]);
    if (!scenes.LoadScene(hasLoadingScene ? kLoadingScene : kMainScene)) return nullptr;
    return std::make_unique<GameHost>(driver, options.autoplay, std::move(outputs));
}

}  // namespace voxelsort
