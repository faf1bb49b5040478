#pragma once

#include <vector>

#include "game/levels/LevelData.h"
#include "platform/engine/AssetRef.h"

namespace game {

// Data asset: the levels in playing order, each the file of a LevelData document.
class LevelOrder {
public:
    std::vector<engine::AssetRef<LevelData>> levelOrder;

    template <class V>
    void Fields(V& v) {
        v("levelOrder", levelOrder);
    }
};

}  // namespace game
