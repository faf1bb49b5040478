#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace runner {

struct ScriptCommandType;

// One command of a runner script, checked against its row of the command table. Scripts are checked whole
// before they run.
struct ScriptCommand {
    const ScriptCommandType* type = nullptr;
    int line = 0;
    double seconds = 0;       // wait, dt; a screen's pixel ratio
    std::uint64_t count = 0;  // frames, slot index, finger, seed
    float x = 0, y = 0;       // screen pixels, origin bottom-left; a screen's width and height
    std::string text;         // element name, key name, file
    bool on = false;          // symbols
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<std::uint64_t> seed;  // a recorded script's own seed, from its first line
    std::string error;                  // "line N: ..." for the first bad line; empty when good
};

ParsedScript ParseScript(const std::string& source);

}  // namespace runner
