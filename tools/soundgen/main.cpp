/*
 * Renders each recipe of the catalogue, encodes it as WAV and writes it into the given folder,
 * printing the clip's length. The first file that fails ends the run with status 1 and leaves the
 * earlier ones in place.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/soundgen/SoundBuilder.h"
#include "tools/soundgen/SoundCatalog.h"
#include "tools/soundgen/WavEncoder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: voxelsort-soundgen OUTDIR\n"
                     "Synthesises the game's sound effects as 16-bit mono 44.1 kHz WAV files into OUTDIR.\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::error_code code;
    // The error-code form does not throw; a folder that could not be made shows up when the first
    // file fails to open.
    std::filesystem::create_directories(outDir, code);
    for (const soundgen::SoundRecipe& recipe : soundgen::SoundRecipes()) {
        const auto samples = recipe.make();
        const auto bytes = soundgen::EncodeWav(samples, soundgen::SoundBuilder::kSampleRate);
        const std::filesystem::path path = outDir / (std::string(recipe.name) + ".wav");
        std::ofstream stream(path, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so the single test below covers a failed open, write or
        // flush.
        stream.close();
        if (!stream) {
            std::cerr << path.string() << ": cannot write the file\n";
            return 1;
        }
        std::cout << path.filename().string() << ": "
                  << static_cast<double>(samples.size()) / soundgen::SoundBuilder::kSampleRate << " s\n";
    }
    return 0;
}
