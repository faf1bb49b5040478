#pragma once

#include <algorithm>
#include <iterator>

#include "game/core/GameController.h"
#include "platform/engine/Screen.h"

namespace scenes_tests {

struct ScreenSize {
    const char* name;
    int width, height;
    engine::SafeAreaInsets insets;
};

// Portrait phones from the shortest to the tallest in use, a tablet, and a phone whose notch and home bar
// take pixels at the top and bottom (and a little at the sides, as a rounded corner does).
inline const ScreenSize kScreens[] = {
    {"9:16", 1080, 1920, {}},
    {"9:19.5", 1080, 2340, {}},
    {"9:21", 1080, 2520, {}},
    {"3:4", 1536, 2048, {}},
    {"9:19.5 notched", 1170, 2532, {.left = 12, .right = 12, .top = 141, .bottom = 102}}};

// Every screen the player meets, and how a test reaches it.
struct PlayerScreen {
    const char* name;
    const char* button;                      // pressed to reach it, or none
    void (game::GameController::*ending)();  // the level's end that shows it, or none
    double settle;                           // seconds for its animations to finish
};

inline const PlayerScreen kPlayerScreens[] = {
    {"the HUD", nullptr, nullptr, 0},
    {"the settings dropdown", "Canvas/Settings/SettingsButton", nullptr, 0.5},
    {"the upgrade menu", "Canvas/Upgrades/UpgradeButton", nullptr, 1},
    {"the win screen", nullptr, &game::GameController::CompleteGame, 3},
    {"the lose screen", nullptr, &game::GameController::LoseGame, 1},
};

inline void UseScreen(const ScreenSize& size) {
    engine::Screen::SetSize(size.width, size.height);
    engine::Screen::SetSafeAreaInsets(size.insets);
}

// The smallest and the largest of the screens by the area the UI may use.
inline const ScreenSize& SmallestScreen() {
    return *std::min_element(std::begin(kScreens), std::end(kScreens), [](const auto& a, const auto& b) {
        return a.width * a.height < b.width * b.height;
    });
}
inline const ScreenSize& LargestScreen() {
    return *std::max_element(std::begin(kScreens), std::end(kScreens), [](const auto& a, const auto& b) {
        return a.width * a.height < b.width * b.height;
    });
}

}  // namespace scenes_tests
