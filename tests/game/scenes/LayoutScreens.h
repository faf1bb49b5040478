#pragma once

#include <algorithm>
#include <iterator>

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
