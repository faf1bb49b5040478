#pragma once

#include <charconv>
#include <concepts>

namespace engine {

// std::from_chars for every number type the game reads. The web toolchain's standard library has no
// floating-point from_chars; there the same plain decimal text is read by strtod in the "C" locale
// (the program never sets another), refusing what from_chars refuses: leading blanks, '+' and hex.
template <std::integral T>
std::from_chars_result FromChars(const char* first, const char* last, T& value, int base = 10) {
    return std::from_chars(first, last, value, base);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);

}  // namespace engine
