#pragma once

#include <string>
#include <string_view>

namespace engine {

bool IsAscii(std::string_view text);

// Well-formed UTF-8 as RFC 3629 defines it: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The text with every ill-formed sequence replaced by U+FFFD, as .NET does when it encodes a broken string.
std::string ToValidUtf8(std::string_view text);

}  // namespace engine
