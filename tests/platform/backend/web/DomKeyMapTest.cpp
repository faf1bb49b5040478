/*
 * Runs a table of DOM key codes through KeyCodeFromDom and compares each result with the expected
 * engine key, or with nullopt where there is none.
 */
#include "platform/backend/web/DomKeyMap.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DomKeyMap, KeysByTheirPlaceOnTheKeyboard) {
    // Keypad codes fold onto the main keys, so Numpad9 gives Digit9. Keyr and KeyAB show that one
    // capital letter must follow the prefix.
    const std::pair<const char*, std::optional<KeyCode>> cases[] = {
        {"KeyR", KeyCode::R},           {"KeyA", KeyCode::A},         {"KeyD", KeyCode::D},
        {"Digit0", KeyCode::Digit0},    {"Numpad9", KeyCode::Digit9}, {"Space", KeyCode::Space},
        {"Enter", KeyCode::Enter},     {"NumpadEnter", KeyCode::Enter}, {"Escape", KeyCode::Escape},
        {"Backquote", KeyCode::Backquote}, {"ArrowDown", KeyCode::ArrowDown}, {"Equal", KeyCode::Equal},
        {"NumpadAdd", KeyCode::Equal},  {"NumpadSubtract", KeyCode::Minus},
        // Keys the game never reads, and what only looks like a key.
        {"ShiftLeft", std::nullopt},    {"F5", std::nullopt},         {"Keyr", std::nullopt},
        {"KeyAB", std::nullopt},        {"Digit", std::nullopt},      {"", std::nullopt},
    };
    for (const auto& [code, key] : cases) EXPECT_EQ(KeyCodeFromDom(code), key) << code;
}

}  // namespace
}  // namespace engine
