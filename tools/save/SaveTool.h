#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace game {

// voxelsort-save: dump a save file as one JSON line, write one from JSON on standard input, or check
// that the game can read one. Returns the exit status: 0 done, 1 a file or input it cannot use, 2 usage.
class SaveTool {
public:
    static int Run(std::span<const std::string> arguments, std::istream& in, std::ostream& out,
                   std::ostream& err);
};

}  // namespace game
