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
    const double perClear = static_cast<double>(model.voxels) / recipe.targetClears;
    tuning.voxelMultiplier = std::max(1, static_cast<int>(std::lround(perClear / recipe.capacity)));
    tuning.clearsToWin = ClearsToWin(model.voxels, tuning.voxelMultiplier, recipe.capacity);
    const int widest = std::max({model.sizeX, model.sizeZ, 1});
    const double bySize = recipe.modelHeight / std::max(model.sizeY, 1);
    const double byWidth = kMaxModelWidth / widest;
    // Rounded so the documents carry short numbers.
    tuning.voxelSize = std::round(std::min(bySize, byWidth) * 1000.0) / 1000.0;
    return tuning;
}

}  // namespace levelgen
