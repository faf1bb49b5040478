#include "app/voxelsort/GameSetup.h"

#include "app/voxelsort/GameStart.h"
#include "app/voxelsort/WindowDriver.h"
#include "platform/engine/Screen.h"

namespace voxelsort {
namespace {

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

}  // namespace

runner::RunnerSetup MakeRunnerSetup() { return {&MakeDriver, &StartGame}; }

}  // namespace voxelsort
