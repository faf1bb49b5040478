/*
 * Checks a whole script and turns it into commands without running them. ParseScript drops
 * comments and blank lines, and ParseLine looks up the command's table row and lets that row read
 * the arguments. The first bad line ends the parse and leaves only the error.
 */
#include "app/runner/Script.h"

#include <sstream>

#include "app/runner/Quoted.h"
#include "app/runner/ScriptCommands.h"

namespace runner {
namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Reads one non-empty line into `cmd`; returns the problem, or "" when it is good.
std::string ParseLine(std::vector<std::string> words, ScriptCommand& cmd) {
    const ScriptCommandType* type = FindScriptCommand(words.front());
    if (!type) return "unknown command " + Quoted(words.front());
    cmd.type = type;
    words.erase(words.begin());
    std::string problem;
    if (type->read(words, cmd, problem)) return "";
    // A reader's own message goes before the general usage text.
    if (!problem.empty()) return problem;
    std::string usage = std::string("expected ") + type->name;
    usage += *type->arguments ? std::string(" ") + type->arguments : std::string(" without arguments");
    // For "frames x" this gives "expected frames N (0 to 1000000000)".
    if (*type->range) usage += std::string(" (") + type->range + ")";
    return usage;
}

}  // namespace

ParsedScript ParseScript(const std::string& source) {
    ParsedScript parsed;
    std::istringstream in(source);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& problem) {
        parsed.error = "line " + std::to_string(number) + ": " + problem;
        parsed.commands.clear();
        parsed.seed.reset();
        return parsed;
    };
    const ScriptCommandType* seed = FindScriptCommand("seed");
    while (std::getline(in, line)) {
        ++number;
        // The cut is made wherever the # stands, even inside the text of a `type` command.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        auto words = Words(line);
        if (words.empty()) continue;
        ScriptCommand cmd;
        cmd.line = number;
        if (const std::string problem = ParseLine(std::move(words), cmd); !problem.empty()) return fail(problem);
        if (cmd.type == seed) {
            // A second seed fails here too, because the first one is already in `commands`.
            if (!parsed.commands.empty()) return fail("seed must come before every other command");
            parsed.seed = cmd.count;
        }
        parsed.commands.push_back(cmd);
    }
    return parsed;
}

}  // namespace runner
