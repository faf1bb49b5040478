#pragma once

namespace game {

// Registers the block, slot, puzzle controller, voxel model and .vox importer with their fields and
// bindable methods.
void RegisterPuzzleComponents();

}  // namespace game
