#include "tools/levelgen/LevelTuning.h"

#include <algorithm>
#include <cmath>

namespace levelgen {

int LevelTuning::ClearsToWin(int voxels, int multiplier, int capacity) {
    const int perClear = std::max(1, multiplier * capacity);
    return (voxels + perClear - 1) / perClear;
}

LevelTuning LevelTuning::For(const LevelRecipe& recipe, const ModelFacts& model) {
    LevelTuning tuning;
    // Rounded up, so the model never needs more clears than the recipe asks for.
    const int perClear = recipe.targetClears * recipe.capacity;
    tuning.voxelMultiplier = std::max(1, (model.voxels + perClear - 1) / perClear);
    tuning.clearsToWin = ClearsToWin(model.voxels, tuning.voxelMultiplier, recipe.capacity);
    const int widest = std::max({model.sizeX, model.sizeZ, 1});
    const double bySize = recipe.modelHeight / std::max(model.sizeY, 1);
    const double byWidth = kMaxModelWidth / widest;
    // Rounded so the documents carry short numbers.
    tuning.voxelSize = std::round(std::min(bySize, byWidth) * 1000.0) / 1000.0;
    return tuning;
}

}  // namespace levelgen
