#include "app/voxelsort/GameSetup.h"

#include <filesystem>

#include "app/voxelsort/GameHost.h"
#include "app/voxelsort/WindowDriver.h"
#include "game/GameComponents.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"

namespace voxelsort {
namespace {

constexpr int kLoadingScene = 0;
constexpr int kMainScene = 1;

std::unique_ptr<runner::FrameDriver> MakeDriver(const runner::RunnerOptions& options, std::string& error) {
    if (options.headless) {
        if (options.size) engine::Screen::SetSize(options.size->width, options.size->height);
        return std::make_unique<runner::HeadlessDriver>(*options.dt);
    }
    engine::WindowSettings settings;
    settings.offscreen = options.offscreen;
    if (options.size) {
        settings.width = options.size->width;
        settings.height = options.size->height;
    }
    std::unique_ptr<engine::Window> window = engine::Window::Open(settings, error);
    if (!window) return nullptr;
    return std::make_unique<WindowDriver>(std::move(window), options.dt);
}

std::unique_ptr<runner::RunnerHost> SetUp(engine::Engine&, const runner::RunnerOptions& options, runner::FrameDriver& driver) {
    game::RegisterGameComponents();
    // Sound and vibration are installed before the first scene, which may play them at once.
    std::unique_ptr<DeviceOutputs> outputs = options.headless ? nullptr : std::make_unique<DeviceOutputs>();
    auto& scenes = engine::SceneManager::Get();
    scenes.SetBuildList({"scenes/Loading.scene.json", "scenes/Main.scene.json"});
    // The loading scene opens first and loads the main scene in the background.
    const bool hasLoadingScene = std::filesystem::exists(engine::Application::dataPath() / scenes.buildList()[kLoadingScene]);
    if (!scenes.LoadScene(hasLoadingScene ? kLoadingScene : kMainScene)) return nullptr;
    return std::make_unique<GameHost>(driver, options.autoplay, std::move(outputs));
}

}  // namespace

runner::RunnerSetup MakeRunnerSetup() { return {&MakeDriver, &SetUp}; }

}  // namespace voxelsort
