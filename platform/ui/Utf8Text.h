#pragma once

#include <string>
#include <string_view>

namespace engine {

// Code points of UTF-8 text; each ill-formed sequence becomes U+FFFD, so typed or loaded text never breaks
// layout.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
// Drops the last code point (a backspace in a text field).
void EraseLastCodePoint(std::string& text);

}  // namespace engine
