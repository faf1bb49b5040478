#pragma once

#include <locale>
#include <optional>
#include <string_view>

namespace game {

// Reads a number as a tester types it in `locale`'s format: blanks around it, a leading sign, group
// separators in the whole part, the decimal separator and an exponent. Nothing when it is not a number.
std::optional<float> ParseLocaleNumber(std::string_view text, const std::locale& locale = std::locale());

}  // namespace game
