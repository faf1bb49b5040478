#include <emscripten/console.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <iostream>
#include <memory>
#include <string>

#include "app/runner/Session.h"
#include "app/voxelsort/GameStart.h"
#include "app/web/BrowserDriver.h"
#include "app/web/BrowserStorage.h"
#include "app/web/FrameStats.h"
#include "app/web/PageDataFiles.h"
#include "app/web/PageHook.h"
#include "app/web/PageMirror.h"
#include "app/web/PageSounds.h"
#include "platform/engine/Application.h"
#include "platform/tasks/TaskScheduler.h"

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kAssets = "/assets";
constexpr const char* kData = "/data";

// One page, one game: started once its storage is loaded, then a frame per animation frame.
struct Page {
    std::unique_ptr<runner::Session> session;
    runner::RunnerHost* host = nullptr;
    voxelsort::BrowserDriver* driver = nullptr;
    voxelsort::FrameStats stats;
    std::string problem;
};
Page gPage;

// Puts one plain sentence on the page in place of the canvas.
EM_JS(void, voxelsort_show_problem, (const char* sentence), {
    const text = document.createElement('p');
    text.className = 'problem';
    text.textContent = UTF8ToString(sentence);
    document.body.replaceChildren(text);
});

std::unique_ptr<runner::FrameDriver> MakeDriver(const runner::RunnerOptions&, std::string& error) {
    std::unique_ptr<engine::BrowserCanvas> canvas = engine::BrowserCanvas::Open(kCanvas, error);
    if (!canvas) {
        gPage.problem = error;
        return nullptr;
    }
    auto driver = std::make_unique<voxelsort::BrowserDriver>(std::move(canvas));
    // The game has saved as it heard its pause; the record reaches IndexedDB before the page may go. Then
    // the page rests until it is shown again.
    driver->events().onHidden = [] {
        voxelsort::BrowserStorage::Flush();
        gPage.driver->Rest(true);
    };
    driver->events().onShown = [] { gPage.driver->Rest(false); };
    gPage.driver = driver.get();
    return driver;
}

std::unique_ptr<runner::RunnerHost> SetUp(engine::Engine& engine, const runner::RunnerOptions& options,
                                          runner::FrameDriver& driver) {
    std::unique_ptr<runner::RunnerHost> host = voxelsort::StartGame(engine, options, driver);
    gPage.host = host.get();
    return host;
}

EM_BOOL OnAnimationFrame(double, void*) {
    // Browsers may go on calling a hidden page (or one shown only as a preview); its game stays still.
    if (gPage.driver->resting()) return EM_TRUE;
    const double start = emscripten_get_now();
    const bool going = gPage.session->Frame();
    // The page's one thread runs the background tasks started during the frame.
    engine::TaskScheduler::Shared().RunQueued();
    gPage.stats.Add(emscripten_get_now() - start);
    if (going) {
        voxelsort::PageHook::AfterFrame();
        voxelsort::PageMirror::AfterFrame();
        return EM_TRUE;
    }
    gPage.session->Finish();
    voxelsort::BrowserStorage::Flush();
    return EM_FALSE;
}

void StartGame() {
    int status = 0;
    gPage.session = runner::Session::Start({}, {&MakeDriver, &SetUp}, std::cout, std::cout, status);
    if (!gPage.session) {
        voxelsort_show_problem(gPage.problem.empty() ? "The game could not start." : gPage.problem.c_str());
        return;
    }
    voxelsort::PageHook::Install(*gPage.host, *gPage.driver, gPage.stats);
    voxelsort::PageMirror::Open();
    emscripten_request_animation_frame_loop(&OnAnimationFrame, nullptr);
}

}  // namespace

int main() {
    // Every line of the game's log reaches the browser's console as a plain message, error lines too
    // (some are expected at every start), so that a console error always means a fault of the page.
    engine::Application::AddLogListener([](const std::string& message, const std::string&, engine::LogType) {
        emscripten_console_log(message.c_str());
    });
    engine::Application::SetDataPath(kAssets);
    // Without its sounds the game still plays, silent, and says why.
    std::string soundError;
    const double soundStart = emscripten_get_now();
    if (voxelsort::PageSounds::Make(kAssets, soundError)) {
        const std::string took = std::to_string(emscripten_get_now() - soundStart);
        emscripten_console_log(("Sounds made in " + took + " ms").c_str());
    } else {
        emscripten_console_log(soundError.c_str());
    }
    engine::Application::SetPersistentDataPath(kData);
    engine::Application::SetPersistentDataWrittenListener(&voxelsort::BrowserStorage::Flush);
    voxelsort::PageDataFiles::Install();
    voxelsort::BrowserStorage::Open(kData, &StartGame);
    return 0;
}
