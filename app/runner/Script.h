#pragma once

#include <string>
#include <variant>
#include <vector>

namespace runner {

// One command of a runner script. Scripts are checked whole before they run.
struct ScriptCommand {
    enum class Kind {
        Wait, Frames, Tap, TapSlot, Click, Key, Pause, Resume, Screenshot, Dump, Quit,
        // Written by --record so a run replays exactly.
        Seed, Dt, Down, Move, Up, KeyDown, KeyUp
    };
    Kind kind;
    int line = 0;
    double number = 0;       // seconds, frames, slot index, finger, seed
    float x = 0, y = 0;      // screen pixels, origin bottom-left
    std::string text;        // element name, key name, file
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: ..." for the first bad line; empty when good
};

ParsedScript ParseScript(const std::string& source);

}  // namespace runner
