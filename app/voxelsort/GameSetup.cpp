/*
 * Chooses what drives a run's frames from its options, a headless driver or a real window, and
 * hands that choice to the runner together with StartGame.
 */
#include "app/voxelsort/GameSetup.h"

#include "app/voxelsort/GameStart.h"
#include "app/voxelsort/WindowDriver.h"
#include "platform/engine/Screen.h"

namespace voxelsort {
namespace {

std::unique_ptr<runner::FrameDriver> MakeDriver(const runner::RunnerOptions& options, std::string& error) {
    // A ratio of 0 means none was given: the headless branch turns it into 1, while the window
    // settings receive the 0 unchanged.
    const float ratio = static_cast<float>(options.dpr.value_or(0));
    if (options.headless) {
        if (options.size) engine::Screen::SetSize(options.size->width, options.size->height);
        engine::Screen::SetPixelRatio(ratio > 0 ? ratio : 1.0f);
        // A headless run has no measured time to fall back on, so options.dt must hold a value
        // here.
        return std::make_unique<runner::HeadlessDriver>(*options.dt);
    }
    engine::WindowSettings settings;
    settings.offscreen = options.offscreen;
    settings.pixelRatio = ratio;
    if (options.size) {
        settings.width = options.size->width;
        settings.height = options.size->height;
    }
    std::unique_ptr<engine::Window> window = engine::Window::Open(settings, error);
    // A null driver tells the caller that no window opened; Window::Open was given error for the
    // reason.
    if (!window) return nullptr;
    return std::make_unique<WindowDriver>(std::move(window), options.dt);
}

}  // namespace

runner::RunnerSetup MakeRunnerSetup() { return {&MakeDriver, &StartGame}; }

}  // namespace voxelsort
