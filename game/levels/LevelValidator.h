#pragma once

#include <string>
#include <vector>

#include "game/levels/LevelData.h"
#include "platform/engine/AssetRef.h"

namespace game {

// What the game's documents must keep. Every number that sizes something or sets a pace has a range,
// checked as each document is read (InstallFieldLimits); the board rules a level must keep are checked
// before it is built (FindFaults): a template, and slots that can be dealt (no more initial blocks than
// places, a block template and a holder). The game and `voxelsort-levels check` both use it.
class LevelValidator {
public:
    // Hands the game's ranges to the document reader; part of registering the game's components.
    static void InstallFieldLimits();
    // One line per broken rule, each naming the level and, for a slot, the slot's object path.
    static std::vector<std::string> FindFaults(const engine::AssetRef<LevelData>& level);
    // "Level \"Cat\" (levels/cat.json)", as errors name it.
    static std::string Describe(const engine::AssetRef<LevelData>& level);
};

}  // namespace game
