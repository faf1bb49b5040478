/*
 * Describes the screen as JSON for the page's script and turns presses coming back from the page
 * into player commands. Each frame builds the description anew but hands it over only when it
 * differs from the last one, then passes on the announcer's news. The exported handlers leave a
 * refusal with the announcer and run the same AfterFrame themselves, so the answer to a press does
 * not wait for the next frame. Nothing reaches the page until Open has run.
 */
#include "app/web/PageMirror.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "game/input/PlayerCommands.h"
#include "game/ui/Announcer.h"
#include "game/ui/BoardWords.h"
#include "game/ui/ScreenMirror.h"

extern "C" {
// PageMirror.js
void voxelsort_mirror_open();
void voxelsort_mirror_show(const char* json);
void voxelsort_mirror_say(const char* text);
}

namespace {

bool gOpen = false;
// The last description handed to the page: an unchanged screen costs the page nothing.
std::string gShown;

std::string Describe() {
    const game::ScreenMirror screen = game::ScreenMirror::Describe();
    nlohmann::json slots = nlohmann::json::array();
    for (const auto& slot : screen.slots) slots.push_back({{"label", slot.label}, {"selected", slot.selected}});
    nlohmann::json buttons = nlohmann::json::array();
    for (const auto& button : screen.buttons) {
        buttons.push_back({{"control", button.control},
                           {"label", button.label},
                           {"interactable", button.interactable},
                           {"pressed", button.pressed},
                           {"expanded", button.expanded}});
    }
    const nlohmann::json names = {{"mirror", game::BoardWords::Text("a11y.mirror")},
                                  {"board", game::BoardWords::Text("a11y.board")},
                                  {"controls", game::BoardWords::Text("a11y.controls")},
                                  {"news", game::BoardWords::Text("a11y.news")}};
    return nlohmann::json{{"names", names}, {"texts", screen.texts}, {"slots", slots}, {"buttons", buttons}}.dump();
}

// Without an announcer the sentence is dropped.
void Say(const std::string& sentence) {
    if (game::Announcer* announcer = game::Announcer::Instance()) announcer->Say(sentence);
}

// Why a tap on a slot did not reach it, as the player hears it; nothing when it did (the board says what
// the tap did).
std::string_view RefusalKey(game::SlotTap tap) {
    switch (tap) {
        case game::SlotTap::Tapped:
        // An index without a slot is passed over in silence, like a tap that worked: the empty key
        // tells the caller to say nothing.
        case game::SlotTap::NoSlot:
            return {};
        case game::SlotTap::Finished:
            return "a11y.refused.over";
        case game::SlotTap::Restricted:
            return "a11y.refused.busy";
        case game::SlotTap::Covered:
            return "a11y.refused.covered";
    }
    return {};
}

std::string LabelOf(std::string_view control) {
    // The loop keeps the whole temporary description alive until it ends, and the label leaves as
    // a copy.
    for (const auto& button : game::ScreenMirror::Describe().buttons) {
        if (button.control == control) return button.label;
    }
    // A control that is not on the screen is called by its own name, so the refusal still has
    // something to say.
    return std::string(control);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void voxelsort_mirror_tap(int index) {
    if (const std::string_view key = RefusalKey(game::PlayerCommands::TapSlot(index)); !key.empty())
        Say(game::BoardWords::Text(key));
    voxelsort::PageMirror::AfterFrame();
}

EMSCRIPTEN_KEEPALIVE void voxelsort_mirror_press(const char* control) {
    const std::string_view name(control);
    // Looked up before the press, while the screen is still the one the player pressed on.
    const std::string label = LabelOf(name);
    if (!game::PlayerCommands::Press(name)) Say(game::BoardWords::Text("a11y.refused.button", {{"button", label}}));
    voxelsort::PageMirror::AfterFrame();
}

}  // extern "C"

namespace voxelsort {

void PageMirror::Open() {
    voxelsort_mirror_open();
    gOpen = true;
}

void PageMirror::AfterFrame() {
    if (!gOpen) return;
    // Comparing the finished text catches a change in any label, state or order without tracking
    // each field.
    if (std::string shown = Describe(); shown != gShown) {
        gShown = std::move(shown);
        voxelsort_mirror_show(gShown.c_str());
    }
    // The news goes out after the new description, so the mirror already shows what the sentences
    // speak of.
    if (game::Announcer* announcer = game::Announcer::Instance()) {
        for (const std::string& sentence : announcer->TakeNews()) voxelsort_mirror_say(sentence.c_str());
    }
}

}  // namespace voxelsort
