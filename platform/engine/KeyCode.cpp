/*
 * Maps keys to their names and back through one table indexed by the enumerator's value. Reading a
 * name searches the table first and then tries the one-character spellings; writing one is a
 * bounds-checked index.
 */
#include "platform/engine/KeyCode.h"

#include <array>
#include <string>

namespace engine {
namespace {
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "None",   "A",      "B",      "C",      "D",      "E",      "F",      "G",         "H",
    "I",      "J",      "K",      "L",      "M",      "N",      "O",      "P",         "Q",
    "R",      "S",      "T",      "U",      "V",      "W",      "X",      "Y",         "Z",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7",    "Digit8",
    "Digit9", "Space",  "Enter",  "Escape", "Backspace", "Tab", "Delete", "Backquote", "Minus",
    "Equal",  "Period", "Comma",  "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown"};
// A forgotten name would leave an empty last entry and fail here; two swapped names in the middle
// would still pass.
static_assert(kNames.back() == "ArrowDown", "one name per key, in the enumeration's order");
}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // Starts at 1, so the text "None" gives nullopt rather than a key.
    for (std::size_t i = 1; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    }
    // A letter may be written in lower case, a digit or the backquote as the character it types.
    if (name.size() == 1) {
        const char c = name[0];
        // Relies on the letters being consecutive in the enumeration: 'c' is A + 2, which is C.
        if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (c - '0'));
        if (c == '`') return KeyCode::Backquote;
    }
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    // KeyCode::Count and anything beyond it read as "None".
    return i < kNames.size() ? kNames[i] : "None";
}

}  // namespace engine
