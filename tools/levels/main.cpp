/*
 * Turns the command line into one LevelsOptions and passes it to the function for the chosen
 * command, whose return value becomes the exit status. The first argument names the command and
 * the rest are read as pairs of option and value. Anything that does not fit ends in the usage
 * text and status 2 before a command has started. Results go to standard output, and palette and
 * simulate are given the error stream as well.
 */
#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "tools/levels/LevelsCommands.h"

namespace {

int Usage() {
    std::cerr
        << "usage: voxelsort-levels check [--data-dir DIR] [--order FILE]\n"
           "       voxelsort-levels palette [--data-dir DIR] [--order FILE]\n"
           "       voxelsort-levels simulate [--runs N] [--seed N] [--level N] [--jobs N] [--plot PNG]\n"
           "                                 [--undo on|off] [--data-dir DIR] [--order FILE]\n"
           "check     validates every level of the order, the money table, the helper prices and the main\n"
           "          scene with its upgrades: one line per fault, exit status 1 when there is one.\n"
           "palette   prints each level's closest pair of block colours with normal vision and simulated\n"
           "          deuteranopia and protanopia (CIEDE2000).\n"
           "simulate  plays each level N times (default 10) with the bot, headless and seeded, and prints a\n"
           "          table per level: win rate, clears, add-block presses, moves and game time.\n"
           "DIR is the assets folder (default: the one next to this program); FILE is the level order under\n"
           "it (default levels/LevelOrder.json); --level N simulates only the N-th level; --jobs N plays in "
           "N\n"
           "processes at once (default: one per core this program may use); --plot PNG draws the win rate "
           "and\n"
           "game time over the level number; --undo on lets the bot take moves back before it adds "
           "blocks.\n";
    // Differs from the 1 that check gives for a fault, so a script can tell a bad call from a bad
    // level.
    return 2;
}

// True only when the whole text is one number that fits T. from_chars stops at the first character
// it cannot use, so "12x" leaves end before the x and fails, as do an empty text and a leading
// space or plus sign.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    // Leaves out the program name, so args[0] is the command and options start at index 1.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || (args[0] != "check" && args[0] != "simulate" && args[0] != "palette")) return Usage();
    levels::LevelsOptions options;
    // Set before the options are read, so that --data-dir can replace it.
    options.dataDir = engine::Application::dataPath();
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (i + 1 >= args.size()) return Usage();
        // Steps onto the value; the loop header then steps to the next option. With i = 1 the
        // option is args[1], the value args[2], and the next round starts at 3.
        const std::string& value = args[++i];
        int number = 0;
        // A numeric branch matches only if the command is simulate and the value is above zero, so
        // "--runs 0" or "check --runs 5" falls through to the error at the end. When an option is
        // repeated, the last value stays.
        if (option == "--data-dir") {
            options.dataDir = value;
        } else if (option == "--order") {
            options.order = value;
        } else if (option == "--runs" && args[0] == "simulate" && ParseNumber(value, number) && number > 0) {
            options.runs = number;
        } else if (option == "--level" && args[0] == "simulate" && ParseNumber(value, number) && number > 0) {
            options.level = number;
        } else if (option == "--jobs" && args[0] == "simulate" && ParseNumber(value, number) && number > 0) {
            options.jobs = number;
        } else if (option == "--undo" && args[0] == "simulate" && (value == "on" || value == "off")) {
            options.undo = value == "on";
        } else if (option == "--plot" && args[0] == "simulate") {
            options.plot = value;
        } else if (option == "--seed" && ParseNumber(value, options.seed)) {
        } else {
            // Also reached by a known option with a bad value or under the wrong command. --seed
            // is not tied to a command.
            std::cerr << "voxelsort-levels: bad option " << option << " " << value << "\n";
            return Usage();
        }
    }
    if (args[0] == "check") return levels::RunCheck(options, std::cout);
    if (args[0] == "palette") return levels::RunPalette(options, std::cout, std::cerr);
    // Only simulate is left, since other words were refused at the top.
    return levels::RunSimulate(options, std::cout, std::cerr);
}
