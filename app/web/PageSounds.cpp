/*
 * Renders each recipe of the sound catalogue to WAV bytes and writes them as the recipe's name
 * plus .wav, stopping at the first file that fails.
 */
#include "app/web/PageSounds.h"

#include <cstdio>
#include <memory>

#include "tools/soundgen/SoundBuilder.h"
#include "tools/soundgen/SoundCatalog.h"
#include "tools/soundgen/WavEncoder.h"

namespace voxelsort {

bool PageSounds::Make(const std::filesystem::path& dataFolder, std::string& error) {
    const std::filesystem::path folder = dataFolder / "sounds";
    std::error_code code;
    // The code keeps this call from throwing; a folder that could not be made shows up below as a
    // file that does not open.
    std::filesystem::create_directories(folder, code);
    for (const soundgen::SoundRecipe& recipe : soundgen::SoundRecipes()) {
        const auto bytes = soundgen::EncodeWav(recipe.make(), soundgen::SoundBuilder::kSampleRate);
        const std::filesystem::path path = folder / (std::string(recipe.name) + ".wav");
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                                   &std::fclose);
        // A short write counts as a failure too. Files written before it stay in the folder.
        if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
            error = path.string() + ": cannot write the sound";
            return false;
        }
    }
    return true;
}

}  // namespace voxelsort
