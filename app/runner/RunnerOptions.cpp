/*
 * Turns command-line arguments into RunnerOptions through one table, `kOptions`, from which the
 * help is printed as well. ParseRunnerOptions finds the row of each argument and lets the row's
 * reader check the value and store it. The first problem ends the parse with a message in `error`,
 * while options read before it stay set, so callers must look at `error` first.
 */
#include "app/runner/RunnerOptions.h"

#include <charconv>
#include <cmath>

#include "app/runner/HelpLine.h"
#include "app/runner/Limits.h"
#include "app/runner/Quoted.h"
#include "app/runner/ScriptCommands.h"
#include "platform/engine/NumberText.h"

namespace runner {
namespace {

// The number must use up the whole text: for "12x" the parse stops at the x, short of `end`, and
// the result is false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto result = engine::FromChars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

// Both bounds are allowed. `out` is written only on success, so a rejected value leaves the option
// as it was.
template <class T>
bool InRange(const std::string& text, T min, T max, std::optional<T>& out) {
    T value{};
    if (!ParseNumber(text, value) || value < min || value > max) return false;
    out = value;
    return true;
}

// Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" for the
// height, which is not a number.
bool ParseSize(const std::string& text, std::optional<ScreenSize>& out) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    std::optional<int> width, height;
    if (!InRange(text.substr(0, x), kMinScreenSide, kMaxScreenSide, width) ||
        !InRange(text.substr(x + 1), kMinScreenSide, kMaxScreenSide, height))
        return false;
    out = ScreenSize{*width, *height};
    return true;
}

bool NotEmpty(const std::string& value, std::string& out) {
    out = value;
    return !value.empty();
}

// These texts must stay above `kOptions`: objects in one file are initialized in order of
// definition, and the rows copy them.
const std::string kSides = std::to_string(kMinScreenSide) + " to " + std::to_string(kMaxScreenSide);
const std::string kFrames = "0 to " + std::to_string(kMaxFrames);
// Written by hand, so it has to be changed together with kMinPixelRatio and kMaxPixelRatio.
const std::string kRatios = "0.5 to 8";
const std::string kLevels = "1 to " + std::to_string(kMaxAutoplayLevels);

// One option of the command line: how the help shows it, what it needs when its value is wrong, and how
// its value is read. A new option is one new row.
struct OptionRow {
    const char* name;
    const char* value;  // "" for a flag
    std::string help;
    std::string needs;
    // Returns false for a bad value. A flag's reader ignores its empty value and returns the true
    // it has just assigned.
    bool (*read)(const std::string& value, RunnerOptions& o);
};

const OptionRow kOptions[] = {
    {"--headless", "", "no window; frames advance by a fixed frame time", "",
     [](const std::string&, RunnerOptions& o) { return o.headless = true; }},
    {"--offscreen", "", "render without a display (SDL's offscreen driver)", "",
     [](const std::string&, RunnerOptions& o) { return o.offscreen = true; }},
    {"--dt", "SECONDS", "fixed frame time (default 1/60)", "a frame time in seconds, above 0 and at most 1",
     [](const std::string& v, RunnerOptions& o) {
         double dt = 0;
         // Parsed into a local first, so `o.dt` stays empty unless the value is good: 0.016
         // passes, 0 and 1.5 do not.
         if (!ParseNumber(v, dt) || !std::isfinite(dt) || !(dt > 0) || dt > 1.0) return false;
         o.dt = dt;
         return true;
     }},
    {"--seed", "N", "seed of the shared random generator", "a whole number of 0 or more",
     [](const std::string& v, RunnerOptions& o) { return o.seedGiven = ParseNumber(v, o.seed); }},
    {"--data-dir", "DIR", "where the save file lives (default: the user's data directory)", "a directory",
     [](const std::string& v, RunnerOptions& o) { return NotEmpty(v, o.dataDir); }},
    {"--frames", "N", "run N frames, then quit", "a count of frames, " + kFrames,
     [](const std::string& v, RunnerOptions& o) { return InRange<long>(v, 0, kMaxFrames, o.frames); }},
    {"--script", "FILE", "run a script of commands (- reads standard input)", "a file, or - for standard input",
     [](const std::string& v, RunnerOptions& o) { return NotEmpty(v, o.script); }},
    {"--record", "FILE", "write this run's seed and inputs as a script that replays it", "a file",
     [](const std::string& v, RunnerOptions& o) { return NotEmpty(v, o.record); }},
    {"--autoplay", "N", "the bot plays N levels, then quits", "a number of levels, " + kLevels,
     [](const std::string& v, RunnerOptions& o) { return InRange(v, 1, kMaxAutoplayLevels, o.autoplay); }},
    {"--screenshot", "FILE", "write a PNG of the last frame when the run ends", "a PNG file",
     [](const std::string& v, RunnerOptions& o) { return NotEmpty(v, o.screenshot); }},
    {"--size", "WxH", "the window's, or the offscreen or headless screen's, size in pixels",
     "WIDTHxHEIGHT in pixels, each from " + kSides, [](const std::string& v, RunnerOptions& o) { return ParseSize(v, o.size); }},
    {"--dpr", "N", "device pixels per CSS pixel, as a browser's devicePixelRatio (default 1)",
     "a pixel ratio from " + kRatios, [](const std::string& v, RunnerOptions& o) {
         // A NaN compares false with both bounds and would get through InRange, so the finite
         // check is needed as well.
         return InRange(v, kMinPixelRatio, kMaxPixelRatio, o.dpr) && std::isfinite(*o.dpr);
     }},
    {"--language", "CODE", "the language the game speaks in this run (en, de, ja, pt-BR, ...)",
     "a language code", [](const std::string& v, RunnerOptions& o) { return NotEmpty(v, o.language); }},
    {"--help", "", "this text", "", [](const std::string&, RunnerOptions& o) { return o.help = true; }},
};

// Names must match exactly, so "--frames=10" finds no row; the value has to be the next argument.
// `-h` stands for `--help` without a row of its own.
const OptionRow* FindOption(const std::string& name) {
    for (const OptionRow& row : kOptions) {
        if (name == row.name || (name == "-h" && std::string(row.name) == "--help")) return &row;
    }
    return nullptr;
}

}  // namespace

// An option given twice keeps its last value, since each read overwrites the one before.
ParsedOptions ParseRunnerOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const OptionRow* row = FindOption(args[i]);
        if (!row) {
            parsed.error = "unknown option " + Quoted(args[i]) + " (see --help)";
            return parsed;
        }
        // The first character of "" is the terminating zero, which makes this false for a flag.
        const bool takesValue = *row->value;
        const bool hasValue = !takesValue || i + 1 < args.size();
        // `hasValue` is tested first, so `++i` cannot run past the last argument. The value is
        // taken whatever it looks like: `--script --headless` names a file called "--headless".
        if (!hasValue || !row->read(takesValue ? args[++i] : std::string(), parsed.options)) {
            parsed.error = std::string(row->name) + " needs " + row->needs;
            return parsed;
        }
    }
    return parsed;
}

std::string RunnerHelp(const std::string& program) {
    std::string help = "Usage: " + program + " [options]\n";
    for (const OptionRow& row : kOptions) help += HelpLine(row.name, row.value, row.help);
    return help + "Script commands, one a line (# starts a comment):\n" + ScriptCommandHelp();
}

}  // namespace runner
