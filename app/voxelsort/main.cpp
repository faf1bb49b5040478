/*
 * Starts the desktop program by passing its arguments and the game's setup to the runner.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/runner/QuitSignals.h"
#include "app/runner/Runner.h"
#include "app/voxelsort/GameSetup.h"
#include "app/voxelsort/StderrLog.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Declared before Run so that it hears the log until Run has returned.
    const voxelsort::StderrLog log(std::cerr);
    runner::QuitOnSignals();
    return runner::Run(args, voxelsort::MakeRunnerSetup(), std::cout, std::cerr);
}
