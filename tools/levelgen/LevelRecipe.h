#pragma once

#include <string>
#include <vector>

namespace levelgen {

// What one level is made of; the generator turns it into the level's documents.
struct LevelRecipe {
    std::string name;                 // shown in the editor and in errors, e.g. "Mushroom"
    std::string model;                // models/<model>.vox
    std::vector<std::string> colors;  // the slots' palette, "#RRGGBBAA"
    int slots = 4;
    int capacity = 4;          // places per slot
    int initialBlocks = 2;     // dealt into each slot at the start
    int addBlockCount = 1;     // blocks one add-block press deals into each slot
    int targetClears = 10;     // the voxel multiplier is chosen so the model needs about this many
    double modelHeight = 4.5;  // world units the finished model stands, wide models less
    bool tutorial = false;
};

}  // namespace levelgen
