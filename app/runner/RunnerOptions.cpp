#include "app/runner/RunnerOptions.h"

#include <charconv>
#include <cmath>

namespace runner {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

bool ParseSize(const std::string& text, ScreenSize& out) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    ScreenSize size;
    if (!ParseNumber(text.substr(0, x), size.width) || !ParseNumber(text.substr(x + 1), size.height)) return false;
    auto inRange = [](int side) { return side >= kMinScreenSide && side <= kMaxScreenSide; };
    if (!inRange(size.width) || !inRange(size.height)) return false;
    out = size;
    return true;
}

}  // namespace

ParsedOptions ParseRunnerOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    RunnerOptions& o = parsed.options;
    auto fail = [&](const std::string& message) {
        parsed.error = message;
        return parsed;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--offscreen") {
            o.offscreen = true;
        } else if (a == "--dt") {
            double dt = 0;
            if (!value(v) || !ParseNumber(v, dt) || !(dt > 0) || dt > 1.0 || !std::isfinite(dt))
                return fail("--dt needs a frame time in seconds, above 0 and at most 1");
            o.dt = dt;
        } else if (a == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) return fail("--seed needs a whole number");
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a directory");
        } else if (a == "--frames") {
            long frames = 0;
            if (!value(v) || !ParseNumber(v, frames) || frames < 0) return fail("--frames needs a count of 0 or more");
            o.frames = frames;
        } else if (a == "--script") {
            if (!value(o.script) || o.script.empty()) return fail("--script needs a file, or - for standard input");
        } else if (a == "--record") {
            if (!value(o.record) || o.record.empty()) return fail("--record needs a file");
        } else if (a == "--autoplay") {
            int levels = 0;
            if (!value(v) || !ParseNumber(v, levels) || levels < 1) return fail("--autoplay needs a number of levels, 1 or more");
            o.autoplay = levels;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a PNG file");
        } else if (a == "--size") {
            ScreenSize size;
            if (!value(v) || !ParseSize(v, size))
                return fail("--size needs WIDTHxHEIGHT in pixels, each from " + std::to_string(kMinScreenSide) +
                            " to " + std::to_string(kMaxScreenSide));
            o.size = size;
        } else {
            return fail("unknown option " + a + " (see --help)");
        }
    }
    return parsed;
}

std::string RunnerHelp(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --headless         no window; frames advance by a fixed frame time\n"
           "  --offscreen        render without a display (SDL's offscreen driver)\n"
           "  --dt SECONDS       fixed frame time (default 1/60)\n"
           "  --seed N           seed of the shared random generator\n"
           "  --data-dir DIR     where the save file lives (default: the user's data directory)\n"
           "  --frames N         run N frames, then quit\n"
           "  --script FILE      run a script of commands (- reads standard input)\n"
           "  --record FILE      write this run's seed and inputs as a script that replays it\n"
           "  --autoplay N       the bot plays N levels, then quits\n"
           "  --screenshot FILE  write a PNG of the last frame when the run ends\n"
           "  --size WxH         the window's, or the offscreen or headless screen's, size in pixels\n"
           "  --help             this text\n"
           "Script commands, one a line (# starts a comment):\n"
           "  wait SECONDS | frames N | tap X Y | tap-slot I | click NAME | key K | pause | resume\n"
           "  screenshot FILE | dump | quit\n"
           "  and, as --record writes them: seed N, dt SECONDS, down|move|up FINGER X Y, keydown K, keyup K\n";
}

}  // namespace runner
