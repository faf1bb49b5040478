#pragma once

namespace e2e {

// The puzzle settings of the first level in the shipped level order, read from its template.
struct PuzzleSettings {
    int blockCount = 0;       // blocks one add-block press deals into each slot
    int voxelMultiplier = 0;  // voxels paid per cleared block
};

PuzzleSettings FirstLevelPuzzle();

}  // namespace e2e
