/*
 * Runs the level generator from the command line. All documents are built before the first is
 * written, so an unreadable model leaves the folder as it was. The exit code is 2 for a wrong
 * call, 1 for a failed read or write and 0 otherwise.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/levelgen/LevelCatalog.h"
#include "tools/levelgen/LevelDocuments.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr
            << "usage: voxelsort-levelgen ASSETSDIR\n"
               "Writes the level documents into ASSETSDIR/levels from the level recipes and the models in\n"
               "ASSETSDIR/models.\n";
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const levelgen::GeneratedLevels levels =
        levelgen::LevelDocuments::Build(levelgen::LevelRecipes(), assets);
    if (!levels.error.empty()) {
        std::cerr << levels.error << "\n";
        return 1;
    }
    for (const levelgen::GeneratedFile& file : levels.files) {
        const std::filesystem::path path = assets / file.path;
        // Passing a code keeps create_directories from throwing; a folder that could not be made
        // shows up as a failed stream below.
        std::error_code code;
        std::filesystem::create_directories(path.parent_path(), code);
        // Binary, so line ends are the same on every platform.
        std::ofstream out(path, std::ios::binary);
        out << file.text;
        if (!out) {
            std::cerr << path.string() << ": cannot write\n";
            return 1;
        }
    }
    std::cout << levels.files.size() << " documents written to " << (assets / "levels").string() << "\n";
    return 0;
}
