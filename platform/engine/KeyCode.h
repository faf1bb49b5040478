#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Keys by where they sit, named as the web's KeyboardEvent.code names them ("KeyA" shortened to "A").
// A numeric keypad's keys arrive as the main keys they print: Numpad5 as Digit5, NumpadAdd as Equal,
// NumpadSubtract as Minus, NumpadEnter as Enter.
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Backspace, Tab, Delete, Backquote, Minus, Equal, Period, Comma,
    ArrowLeft, ArrowRight, ArrowUp, ArrowDown,
    Count
};

// "R", "Digit5", "Space", "Enter", "Backquote", ...: the enumerator's own name, as scripts and tests write it.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

}  // namespace engine
