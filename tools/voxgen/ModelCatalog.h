#pragma once

#include <span>

#include "platform/vox/VoxModel.h"

namespace voxgen {

struct ModelRecipe {
    const char* name;  // file name without ".vox"
    engine::VoxModel (*make)();
};

// Every model the game ships, smallest first.
std::span<const ModelRecipe> ModelRecipes();

}  // namespace voxgen
