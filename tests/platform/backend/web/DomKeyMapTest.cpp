#include "platform/backend/web/DomKeyMap.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DomKeyMap, KeysByTheirPlaceOnTheKeyboard) {
    const std::pair<const char*, std::optional<KeyCode>> cases[] = {
        {"KeyR", KeyCode::R},           {"KeyA", KeyCode::A},         {"KeyD", KeyCode::D},
        {"Digit0", KeyCode::Alpha0},    {"Numpad9", KeyCode::Alpha9}, {"Space", KeyCode::Space},
        {"Enter", KeyCode::Return},     {"NumpadEnter", KeyCode::Return}, {"Escape", KeyCode::Escape},
        {"Backquote", KeyCode::BackQuote}, {"ArrowDown", KeyCode::DownArrow},
        // Keys the game never reads, and what only looks like a key.
        {"ShiftLeft", std::nullopt},    {"F5", std::nullopt},         {"Keyr", std::nullopt},
        {"KeyAB", std::nullopt},        {"Digit", std::nullopt},      {"", std::nullopt},
    };
    for (const auto& [code, key] : cases) EXPECT_EQ(KeyCodeFromDom(code), key) << code;
}

}  // namespace
}  // namespace engine
