#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace soundgen {

struct SoundRecipe {
    const char* name;                     // file name without ".wav"
    std::vector<std::int16_t> (*make)();  // mono samples at SoundBuilder::kSampleRate
};

// Every sound effect the game plays.
std::span<const SoundRecipe> SoundRecipes();

}  // namespace soundgen
