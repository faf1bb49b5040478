#pragma once

#include <string>
#include <vector>

#include "game/levels/LevelData.h"
#include "platform/engine/AssetRef.h"

namespace levels {

// What a level's template holds, read without building the level: the board and the reward model.
struct LevelFacts {
    int slots = 0;
    int colors = 0;                    // distinct colours over every slot's palette
    std::vector<std::string> palette;  // those colours, "#RRGGBBAA", in the order the slots first name them
    int capacity = 0;                  // the most places of any slot
    int voxels = 0;                    // of every model file its reward model imports
    int voxelMultiplier = 0;
    int clearsToWin = 0;  // full clears of `capacity` blocks that pay every voxel
};

// The level needs its template; what else is missing reads as 0.
LevelFacts ReadLevelFacts(const game::LevelData& level);

}  // namespace levels
