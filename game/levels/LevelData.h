#pragma once

#include <string>

#include "game/levels/LevelObject.h"
#include "platform/engine/Handles.h"

namespace game {

// Data asset: one level. `levelObject` names the template, {"prefab": "levels/cat.json"} in a document.
class LevelData {
public:
    std::string levelName;
    int levelIndex = 0;
    engine::ComponentHandle<LevelObject> levelObject;
    bool isTutorialLevel = false;

    template <class V>
    void Fields(V& v) {
        v("levelName", levelName);
        v("levelIndex", levelIndex);
        v("levelObject", levelObject);
        v("isTutorialLevel", isTutorialLevel);
    }
};

}  // namespace game
