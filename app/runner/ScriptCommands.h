#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/runner/Script.h"

namespace runner {

class ScriptPlayer;

// One row of the script's command table: its name and arguments as the help shows them, how its
// arguments are read and what it does. A new command is one new row.
struct ScriptCommandType {
    const char* name;
    const char* arguments;  // "SECONDS", "X Y", "" for none
    const char* range;      // what the arguments may be, for the error ("0 or more"); "" when the form says it
    const char* help;
    // Written by --record so that a run replays exactly; the help lists these apart.
    bool recorded;
    // Reads the words after the name into `cmd`. False with `problem` empty means the arguments do not fit
    // the row's form; a problem names what else is wrong ("unknown key ...").
    bool (*read)(const std::vector<std::string>& words, ScriptCommand& cmd, std::string& problem);
    void (*run)(ScriptPlayer& player, const ScriptCommand& cmd);
};

std::span<const ScriptCommandType> ScriptCommandTable();
const ScriptCommandType* FindScriptCommand(const std::string& name);
// One help line for every command, the recorded ones last.
std::string ScriptCommandHelp();

}  // namespace runner
