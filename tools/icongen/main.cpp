/*
 * Draws every icon in the catalogue into the directory given on the command line, printing each
 * name once its file is written and stopping with status 1 at the first failure.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/icongen/IconCatalog.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: voxelsort-icongen OUTDIR\n"
                     "Draws the game's icons as 128 x 128 RGBA PNG files into OUTDIR.\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::error_code code;
    // The error code overload does not throw; a directory that could not be made shows up as a
    // failed write below.
    std::filesystem::create_directories(outDir, code);
    for (const icongen::IconRecipe& recipe : icongen::IconRecipes()) {
        const auto png = recipe.make().EncodePng();
        const std::filesystem::path path = outDir / (std::string(recipe.name) + ".png");
        std::ofstream stream(path, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Closing flushes the buffer, so it must come before the stream is tested or a late write
        // error would be missed.
        stream.close();
        if (png.empty() || !stream) {
            std::cerr << path.string() << ": cannot write the file\n";
            return 1;
        }
        std::cout << path.filename().string() << "\n";
    }
    return 0;
}
