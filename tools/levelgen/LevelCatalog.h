#pragma once

#include <vector>

#include "tools/levelgen/LevelRecipe.h"

namespace levelgen {

// Every level the game ships, in playing order, easiest first.
const std::vector<LevelRecipe>& LevelRecipes();

}  // namespace levelgen
