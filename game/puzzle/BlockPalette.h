#pragma once

#include <array>
#include <string_view>

namespace game {

// A colour the levels' blocks are made of, and the text key of its name, which the screen reader says.
struct PaletteColor {
    std::string_view hex;  // "#RRGGBBAA", as level documents write it
    std::string_view nameKey;
};

// Block colours that every player can tell apart, those with red-green colour blindness too: any two are at
// least 23 apart in CIEDE2000 and 15 under simulated deuteranopia and protanopia (the level check holds
// every level to 15 and 10). Okabe and Ito's palette for colour-blind readers, nudged to stand further
// apart, with a dark slate for black.
inline constexpr PaletteColor kRed{"#C64F0FFF", "a11y.color.red"};
inline constexpr PaletteColor kOrange{"#E09900FF", "a11y.color.orange"};
inline constexpr PaletteColor kYellow{"#FFF339FF", "a11y.color.yellow"};
inline constexpr PaletteColor kGreen{"#069267FF", "a11y.color.green"};
inline constexpr PaletteColor kSky{"#65C3F8FF", "a11y.color.sky"};
inline constexpr PaletteColor kBlue{"#0969AFFF", "a11y.color.blue"};
inline constexpr PaletteColor kPink{"#C082A7FF", "a11y.color.pink"};
inline constexpr PaletteColor kSlate{"#3B384DFF", "a11y.color.slate"};

inline constexpr std::array<PaletteColor, 8> kBlockPalette{kRed, kOrange, kYellow, kGreen, kSky, kBlue, kPink, kSlate};

// The text keys of the names of the symbols drawn on blocks, by symbol number (the block shader's order).
inline constexpr std::array<std::string_view, 12> kSymbolNameKeys{
    "a11y.symbol.circle", "a11y.symbol.square", "a11y.symbol.triangle", "a11y.symbol.diamond",
    "a11y.symbol.star",   "a11y.symbol.heart",  "a11y.symbol.cross",    "a11y.symbol.moon",
    "a11y.symbol.ring",   "a11y.symbol.plus",   "a11y.symbol.hexagon",  "a11y.symbol.drop"};

}  // namespace game
