/*
 * Maps the browser's physical key codes to the engine's keys: letters and digits by their last
 * character, the rest by searching a small table.
 */
#include "platform/backend/web/DomKeyMap.h"

#include <array>
#include <utility>

namespace engine {

std::optional<KeyCode> KeyCodeFromDom(std::string_view code) {
    // "KeyC" is 2 past 'A' and gives KeyCode::A + 2, which needs the enum's letters to be
    // consecutive.
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code[3] - 'A'));
    // Exactly one digit may follow the prefix: "Numpad7" gives Digit0 + 7, while "NumpadAdd" falls
    // through to the table.
    for (const std::string_view prefix : {"Digit", "Numpad"}) {
        if (code.size() == prefix.size() + 1 && code.starts_with(prefix) && code.back() >= '0' && code.back() <= '9')
            return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (code.back() - '0'));
    }
    // The size must match the entries: too small doesn't compile, too large leaves empty names
    // that would match an empty code.
    static constexpr std::array<std::pair<std::string_view, KeyCode>, 18> kNamed{{
        {"Space", KeyCode::Space},
        {"Enter", KeyCode::Enter},
        {"NumpadEnter", KeyCode::Enter},
        {"Escape", KeyCode::Escape},
        {"Backspace", KeyCode::Backspace},
        {"Tab", KeyCode::Tab},
        {"Delete", KeyCode::Delete},
        {"Backquote", KeyCode::Backquote},
        {"Minus", KeyCode::Minus},
        {"NumpadSubtract", KeyCode::Minus},
        {"Equal", KeyCode::Equal},
        {"NumpadAdd", KeyCode::Equal},
        {"Period", KeyCode::Period},
        {"Comma", KeyCode::Comma},
        {"ArrowLeft", KeyCode::ArrowLeft},
        {"ArrowRight", KeyCode::ArrowRight},
        {"ArrowUp", KeyCode::ArrowUp},
        {"ArrowDown", KeyCode::ArrowDown},
    }};
    for (const auto& [name, key] : kNamed) {
        if (name == code) return key;
    }
    return std::nullopt;
}

}  // namespace engine
