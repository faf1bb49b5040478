/*
 * Builds each model in the catalog, writes it to the output directory and prints its size, and on
 * request draws a picture of it. Models are handled one at a time, and the first reported error
 * ends the run with code 1, leaving the files already written in place. Wrong arguments end it
 * with code 2 before any directory is made.
 */
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/vox/VoxReader.h"
#include "platform/vox/VoxWriter.h"
#include "tools/voxgen/IsometricPreview.h"
#include "tools/voxgen/ModelCatalog.h"

namespace {

int Usage() {
    std::cerr
        << "usage: voxelsort-voxgen OUTDIR [--preview PNGDIR]\n"
           "Writes the game's voxel models as .vox files into OUTDIR and, with --preview, a picture of\n"
           "each (read back from its file) into PNGDIR.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The count is tested before argv[2] is read.
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--preview")) {
        return Usage();
    }
    const std::filesystem::path outDir = argv[1];
    // An empty path stands for no previews.
    const std::filesystem::path previewDir = argc == 4 ? argv[3] : "";
    std::error_code code;
    std::filesystem::create_directories(outDir, code);
    if (!previewDir.empty()) {
        std::filesystem::create_directories(previewDir, code);
    }
    for (const voxgen::ModelRecipe& recipe : voxgen::ModelRecipes()) {
        const engine::VoxModel model = recipe.make();
        const std::filesystem::path path = outDir / (std::string(recipe.name) + ".vox");
        if (const std::string error = engine::VoxWriter::WriteFile(path, model); !error.empty()) {
            std::cerr << error << "\n";
            return 1;
        }
        std::cout << path.filename().string() << ": " << model.voxels.size() << " voxels, " << model.sizeX
                  << " x " << model.sizeY << " x " << model.sizeZ << "\n";
        if (previewDir.empty()) {
            continue;
        }
        // The picture comes from the file just written, not the model in memory, so it also shows
        // the effect of writing and reading.
        const engine::VoxReadResult readBack = engine::VoxReader::ReadFile(path);
        if (!readBack.model) {
            std::cerr << readBack.error << "\n";
            return 1;
        }
        const std::string error = voxgen::IsometricPreview(*readBack.model)
                                      .WritePng(previewDir / (std::string(recipe.name) + ".png"));
        if (!error.empty()) {
            std::cerr << error << "\n";
            return 1;
        }
    }
    return 0;
}
