/*
 * Command-line tool that renders either the UI icons or, with --app, the home-screen icons, and
 * writes each as a PNG named after its recipe. Icons are drawn, encoded and written one at a time.
 * The first failed write ends the run with 1 and leaves the earlier files in place; a wrong
 * argument count gives 2.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/icongen/AppIcons.h"
#include "tools/icongen/IconCatalog.h"

namespace {

bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& png) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so the check below also sees an error that comes only
    // then.
    stream.close();
    if (png.empty() || !stream) {
        std::cerr << path.string() << ": cannot write the file\n";
        return false;
    }
    std::cout << path.filename().string() << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool app = argc == 3 && std::string(argv[1]) == "--app";
    if (argc != 2 && !app) {
        std::cerr << "usage: voxelsort-icongen OUTDIR\n"
                     "       voxelsort-icongen --app OUTDIR\n"
                     "Draws the game's UI icons as 128 x 128 RGBA PNG files into OUTDIR, or with --app its\n"
                     "home-screen icons at the sizes the web app manifest and iOS ask for.\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[argc - 1];
    std::error_code code;
    // This overload reports through the code instead of throwing; a folder that could not be made
    // shows up as a failed write.
    std::filesystem::create_directories(outDir, code);
    if (app) {
        for (const icongen::AppIconRecipe& recipe : icongen::AppIconRecipes()) {
            if (!Write(outDir / (std::string(recipe.name) + ".png"), icongen::MakeAppIcon(recipe).EncodePng())) return 1;
        }
        return 0;
    }
    for (const icongen::IconRecipe& recipe : icongen::IconRecipes()) {
        if (!Write(outDir / (std::string(recipe.name) + ".png"), recipe.make().EncodePng())) return 1;
    }
    return 0;
}
