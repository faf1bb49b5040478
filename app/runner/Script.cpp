/*
 * Turns script text into a list of checked commands. ParseScript goes line by line, cuts off
 * comments, splits the rest into words and hands them to ParseLine, which finds the command by
 * name and checks its arguments. The first problem ends the parse with its line number and an
 * empty command list, so no part of a bad script is run. Numbers land in `number`, screen points
 * in `x` and `y`, and names in `text`.
 */
#include "app/runner/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/engine/KeyCode.h"

namespace runner {
namespace {

using Kind = ScriptCommand::Kind;

// The whole word must be a number. from_chars also reads "inf" and "nan", so the finite check is
// needed to refuse them.
bool Number(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

// Goes through an integer so that "2.5" and "1e3" are refused: parsing stops at the first
// character that isn't a digit. Negative values are refused too.
bool WholeNumber(const std::string& text, double& out) {
    long long v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end || v < 0) return false;
    out = static_cast<double>(v);
    return true;
}

// Splits at any whitespace and knows no quotes, so a file or element name can't contain a space. A
// carriage return before the line end disappears here as well.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Parses one non-empty line into `cmd`; returns the problem, or "" when it is good.
std::string ParseLine(const std::vector<std::string>& w, ScriptCommand& cmd) {
    const std::string& name = w[0];
    const std::size_t args = w.size() - 1;
    auto needArgs = [&](std::size_t n, const char* usage) -> std::string {
        return args == n ? "" : std::string("expected ") + usage;
    };
    // Reads w[first] and w[first + 1] without a bounds check; the caller must have checked the
    // argument count.
    auto point = [&](std::size_t first, const char* usage) -> std::string {
        double x = 0, y = 0;
        if (!Number(w[first], x) || !Number(w[first + 1], y)) return std::string("expected ") + usage;
        cmd.x = static_cast<float>(x);
        cmd.y = static_cast<float>(y);
        return "";
    };
    auto key = [&](const char* usage) -> std::string {
        if (args != 1) return std::string("expected ") + usage;
        // Only checks that the name is known; the command keeps the text, not the key code.
        if (!engine::KeyCodeFromName(w[1])) return "unknown key \"" + w[1] + "\"";
        cmd.text = w[1];
        return "";
    };
    // A new command needs a row here and a case in the switch below, or its arguments go
    // unchecked.
    static const struct {
        const char* name;
        Kind kind;
    } kNames[] = {{"wait", Kind::Wait},     {"frames", Kind::Frames},   {"tap", Kind::Tap},
                  {"tap-slot", Kind::TapSlot}, {"click", Kind::Click},   {"key", Kind::Key},
                  {"pause", Kind::Pause},   {"resume", Kind::Resume},   {"screenshot", Kind::Screenshot},
                  {"dump", Kind::Dump},     {"quit", Kind::Quit},       {"seed", Kind::Seed},
                  {"dt", Kind::Dt},         {"down", Kind::Down},       {"move", Kind::Move},
                  {"up", Kind::Up},         {"keydown", Kind::KeyDown}, {"keyup", Kind::KeyUp}};
    bool known = false;
    for (const auto& n : kNames) {
        if (name == n.name) {
            cmd.kind = n.kind;
            known = true;
        }
    }
    if (!known) return "unknown command \"" + name + "\"";
    switch (cmd.kind) {
        case Kind::Wait:
            // Zero is a valid wait.
            if (args != 1 || !Number(w[1], cmd.number) || cmd.number < 0) return "expected wait SECONDS (0 or more)";
            return "";
        case Kind::Frames:
            if (args != 1 || !WholeNumber(w[1], cmd.number)) return "expected frames N (a whole number)";
            return "";
        case Kind::Tap:
            if (args != 2) return "expected tap X Y";
            return point(1, "tap X Y");
        case Kind::TapSlot:
            if (args != 1 || !WholeNumber(w[1], cmd.number)) return "expected tap-slot I (0 or more)";
            return "";
        case Kind::Click:
            if (args != 1) return "expected click NAME";
            cmd.text = w[1];
            return "";
        case Kind::Key:
            return key("key K");
        case Kind::KeyDown:
            return key("keydown K");
        case Kind::KeyUp:
            return key("keyup K");
        case Kind::Screenshot:
            if (args != 1) return "expected screenshot FILE";
            cmd.text = w[1];
            return "";
        case Kind::Pause:
        case Kind::Resume:
        case Kind::Dump:
        case Kind::Quit:
            // The temporary string lives until the full expression ends, so its c_str() stays
            // valid during the call.
            return needArgs(0, (name + " without arguments").c_str());
        case Kind::Seed:
            if (args != 1 || !WholeNumber(w[1], cmd.number)) return "expected seed N";
            return "";
        case Kind::Dt:
            // Same range as the --dt option: 1 is allowed, 0 is not.
            if (args != 1 || !Number(w[1], cmd.number) || !(cmd.number > 0) || cmd.number > 1)
                return "expected dt SECONDS (above 0, at most 1)";
            return "";
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
            // The finger is word 1, so the point starts at word 2; "down 0 120 80" gives number 0,
            // x 120 and y 80.
            if (args != 3 || !WholeNumber(w[1], cmd.number)) return "expected " + name + " FINGER X Y";
            return point(2, (name + " FINGER X Y").c_str());
    }
    return "";
}

}  // namespace

ParsedScript ParseScript(const std::string& source) {
    ParsedScript parsed;
    std::istringstream in(source);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts blank and comment lines too, so the number in a message matches the line in an
        // editor.
        ++number;
        // A '#' starts a comment anywhere in the line, even inside a word.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        const auto words = Words(line);
        if (words.empty()) continue;
        ScriptCommand cmd{};
        // Kept so that a problem found while the command runs can still be traced to its line.
        cmd.line = number;
        const std::string problem = ParseLine(words, cmd);
        if (!problem.empty()) {
            parsed.error = "line " + std::to_string(number) + ": " + problem;
            parsed.commands.clear();
            return parsed;
        }
        // Comments may come before the seed, since they add no command. A second seed is refused
        // by the same test. The runner relies on this when it looks for the seed in the first
        // command only.
        if (cmd.kind == ScriptCommand::Kind::Seed && !parsed.commands.empty()) {
            parsed.error = "line " + std::to_string(number) + ": seed must come before every other command";
            parsed.commands.clear();
            return parsed;
        }
        parsed.commands.push_back(cmd);
    }
    return parsed;
}

}  // namespace runner
