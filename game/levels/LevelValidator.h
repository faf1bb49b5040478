#pragma once

#include <string>
#include <vector>

#include "game/levels/LevelData.h"
#include "platform/engine/AssetRef.h"

namespace game {

// The board rules a level must keep before it is built: a template, and slots that can be dealt (at
// least one place, no more initial blocks than places, a palette, a block template and a holder).
class LevelValidator {
public:
    // One line per broken rule, each naming the level and, for a slot, the slot's object path.
    static std::vector<std::string> FindFaults(const engine::AssetRef<LevelData>& level);
    // "Level \"Cat\" (levels/cat.json)", as errors name it.
    static std::string Describe(const engine::AssetRef<LevelData>& level);
};

}  // namespace game
