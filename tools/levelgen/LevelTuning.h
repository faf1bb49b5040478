#pragma once

#include "tools/levelgen/LevelRecipe.h"

namespace levelgen {

// The size of a .vox model that the tuning needs.
struct ModelFacts {
    int voxels = 0;
    int sizeX = 0;
    int sizeY = 0;
    int sizeZ = 0;
};

// The numbers a recipe and its model give a level: voxels paid per cleared block, the clears that
// complete the model, and the size of one voxel so every model stands about as tall as the recipe says.
struct LevelTuning {
    static constexpr double kMaxModelWidth = 6.0;

    int voxelMultiplier = 1;
    int clearsToWin = 0;
    double voxelSize = 0.25;

    static LevelTuning For(const LevelRecipe& recipe, const ModelFacts& model);
    // Clears of `capacity` blocks that pay `voxels` at `multiplier` voxels a block.
    static int ClearsToWin(int voxels, int multiplier, int capacity);
};

}  // namespace levelgen
