/*
 * Converts between key codes and their text names through one table indexed by the enum value.
 */
#include "platform/engine/KeyCode.h"

#include <array>
#include <string>

namespace engine {
namespace {
// Must list names in exactly the enum's order. An extra name fails to compile, but a missing one
// does not.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7",
    "Alpha8", "Alpha9", "Space", "Return", "Escape", "Backspace", "Tab", "Delete", "BackQuote", "Minus", "Period",
    "Comma", "LeftArrow", "RightArrow", "UpArrow", "DownArrow"};
}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // Starts at 1, so "None" is not accepted as a key name.
    for (std::size_t i = 1; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    }
    // Single letters and digits may be written in lower case too.
    if (name.size() == 1) {
        const char c = name[0];
        // Relies on the letters being consecutive in the enum: 'c' is A + 2, which is C.
        if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
        if (c == '`') return KeyCode::BackQuote;
    }
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    // Count and values beyond it read as "None".
    return i < kNames.size() ? kNames[i] : "None";
}

}  // namespace engine
