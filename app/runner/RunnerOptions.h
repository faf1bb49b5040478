#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace runner {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The options of the platform's runner (not of the game).
struct RunnerOptions {
    bool headless = false;    // no window, fixed frame time
    bool offscreen = false;   // render without a display
    std::optional<double> dt;  // fixed frame time; headless runs use 1/60 when not given
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;       // where the save file lives; empty = the user's data directory
    std::optional<long> frames;
    std::string script;        // "-" = standard input
    std::string record;
    std::optional<int> autoplay;
    std::string screenshot;
    std::optional<ScreenSize> size;  // the window's, or the offscreen or headless screen's, in pixels
    std::optional<double> dpr;       // device pixels per CSS pixel of a headless or offscreen screen
    std::string language;      // the game's language for this run ("ja", "pt-BR"); empty = the player's
    bool help = false;
};

struct ParsedOptions {
    RunnerOptions options;
    std::string error;  // empty when the command line is good
};

ParsedOptions ParseRunnerOptions(const std::vector<std::string>& args);
std::string RunnerHelp(const std::string& program);

}  // namespace runner
