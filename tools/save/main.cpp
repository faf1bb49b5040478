/*
 * Drops the program name and runs the tool on the standard streams.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/save/SaveTool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return game::SaveTool::Run(arguments, std::cin, std::cout, std::cerr);
}
