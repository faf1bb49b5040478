#pragma once

#include <string>
#include <string_view>

namespace runner {

// Text from outside (a script, a file name) in double quotes for a message, with control characters,
// quotes and backslashes escaped, so that nothing raw reaches the terminal.
std::string Quoted(std::string_view text);
// The same text with only its control characters escaped: every line the runner writes to the terminal
// goes through this, whatever part of it came from outside.
std::string WithControlsEscaped(std::string_view text);

}  // namespace runner
