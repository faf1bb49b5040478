#pragma once

#include <string>
#include <string_view>

namespace runner {

// "  --frames N         run N frames, then quit\n": one option or script command of the help, in columns.
std::string HelpLine(std::string_view name, std::string_view arguments, std::string_view help);

}  // namespace runner
