#include "app/web/PageHook.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include "app/runner/RunnerHost.h"
#include "app/web/BrowserDriver.h"
#include "app/web/FrameStats.h"
#include "game/input/PlayerCommands.h"
#include "game/levels/LevelController.h"
#include "platform/engine/Screen.h"

namespace {

runner::RunnerHost* gHost = nullptr;
voxelsort::BrowserDriver* gDriver = nullptr;
const voxelsort::FrameStats* gStats = nullptr;
bool gReady = false;
bool gDrawn = false;
bool gHeardLevels = false;
// The text handed to the page stays alive until the next call.
std::string gText;

const char* Hand(std::string text) {
    gText = std::move(text);
    return gText.c_str();
}

EM_JS(void, voxelsort_install_hook, (), {
    const text = (pointer) => UTF8ToString(pointer);
    window.voxelsort = {
        ready: false,
        state: () => text(_voxelsort_hook_state()),
        slotPoint: (index) => JSON.parse(text(_voxelsort_hook_slot_point(index))),
        stats: () => JSON.parse(text(_voxelsort_hook_stats())),
        tapSlot: (index) => text(_voxelsort_hook_tap_slot(index)),
        press: (control) => {
            const length = lengthBytesUTF8(control) + 1;
            const pointer = _malloc(length);
            stringToUTF8(control, pointer, length);
            const pressed = _voxelsort_hook_press(pointer) !== 0;
            _free(pointer);
            return pressed;
        },
    };
});

EM_JS(void, voxelsort_set_ready, (), {
    window.voxelsort.readyMs = performance.now();
    window.voxelsort.ready = true;
});

// The page's loading screen gives way once the game has drawn its own; its offline copy waits for the
// first level.
EM_JS(void, voxelsort_tell_page, (const char* event), { dispatchEvent(new Event(UTF8ToString(event))); });

void HearFirstLevel() {
    game::LevelController* levels = game::LevelController::Instance();
    if (gHeardLevels || !levels) return;
    gHeardLevels = true;
    levels->onLevelLoaded.AddListener([] { voxelsort_tell_page("voxelsort-level-loaded"); });
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* voxelsort_hook_state() { return Hand(gHost ? gHost->Dump() : "null"); }

EMSCRIPTEN_KEEPALIVE const char* voxelsort_hook_slot_point(int index) {
    const auto point = gHost ? gHost->SlotScreenPoint(index) : std::nullopt;
    if (!point || !gDriver) return Hand("null");
    // Drawable pixels from the bottom-left to CSS pixels from the top-left.
    const double ratio = gDriver->canvas().pixelRatio();
    const double x = point->x / ratio, y = (engine::Screen::height() - point->y) / ratio;
    return Hand(nlohmann::json{{"x", x}, {"y", y}}.dump());
}

EMSCRIPTEN_KEEPALIVE const char* voxelsort_hook_stats() {
    if (!gStats) return Hand("null");
    return Hand(nlohmann::json{{"frames", gStats->frames()},
                               {"frameMsMedian", gStats->Median()},
                               {"frameMsP95", gStats->P95()}}
                    .dump());
}

// What a key does, for the page's own controls: the slot's tap, or a click on a button a tap would reach.
EMSCRIPTEN_KEEPALIVE const char* voxelsort_hook_tap_slot(int index) {
    return Hand(std::string(game::SlotTapName(game::PlayerCommands::TapSlot(index))));
}

EMSCRIPTEN_KEEPALIVE int voxelsort_hook_press(const char* control) {
    return game::PlayerCommands::Press(std::string_view(control)) ? 1 : 0;
}

}  // extern "C"

namespace voxelsort {

void PageHook::Install(runner::RunnerHost& host, BrowserDriver& driver, const FrameStats& stats) {
    gHost = &host;
    gDriver = &driver;
    gStats = &stats;
    voxelsort_install_hook();
}

void PageHook::AfterFrame() {
    if (!gDrawn) {
        gDrawn = true;
        voxelsort_tell_page("voxelsort-drawn");
    }
    HearFirstLevel();
    if (gReady || !gHost || !gHost->SlotScreenPoint(0)) return;
    gReady = true;
    voxelsort_set_ready();
}

}  // namespace voxelsort
