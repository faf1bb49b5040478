#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/levels/LevelData.h"
#include "game/levels/LevelOrder.h"
#include "platform/engine/AssetRef.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Singleton.h"

namespace game {

class GameController;

// Chooses the level description for the player's zero-based level number, also past the end of the
// list, builds the level's object from its template and replaces it at every level change.
class LevelController : public engine::Singleton<LevelController> {
public:
    // What is loaded once the player has passed the end of the list.
    enum class LoadType : std::int32_t { Random = 0, StartOver = 1 };

    engine::AssetRef<LevelOrder> levelOrder;
    // The working list; shortened at run time once the tutorial levels are dropped.
    std::vector<engine::AssetRef<LevelData>> levels;
    // Made anew at creation; raised one frame after a level's object was built.
    engine::GameEvent onLevelLoaded;
    // When set, loaded for every level number.
    engine::AssetRef<LevelData> testLevel;
    // One-based position in the list (without tutorial levels) at which the list starts over.
    int repeatLevelStart = 0;
    bool autoLoad = true;
    LoadType loadingType = LoadType::StartOver;
    // Above 0: overrides the stored level with this one-based number at start.
    int setCurrentLevelManual = 0;
    bool useLevelOrder = false;

    template <class V>
    void Fields(V& v) {
        v("levelOrder", levelOrder);
        v("levels", levels);
        v("testLevel", testLevel);
        v("repeatLevelStart", repeatLevelStart);
        v("autoLoad", autoLoad);
        v("loadingType", loadingType);
        v("setCurrentLevelManual", setCurrentLevelManual);
        v("useLevelOrder", useLevelOrder);
    }

    void OnCreate() override;
    void OnStart() override;

    // The level being shown, and the root object built for it (both empty while none is).
    const engine::AssetRef<LevelData>& CurrentLevelData() const { return _currentLevelData; }
    engine::SceneObject* CurrentLevelObject() const { return _currentLevelObject.Get(); }

    void SetLevels();
    // Listener of the level changes of the game controller, restarts included.
    void LevelComplete(int levelIndex);
    void GetLevelToLoad(int levelIndex);
    int RemoveTutorialLevels();
    void Load(const engine::AssetRef<LevelData>& levelData);
    void ClearPreviousLevel();
    // Why the latest level asked for could not be built; empty once one is.
    const std::string& Failure() const { return _failure; }

private:
    // The level for a level number, or nothing after logging why there is none.
    engine::AssetRef<LevelData> ChooseLevel(int levelIndex);
    // Logs the level's faults and keeps the refusal; true when it can be built.
    bool Accepts(const engine::AssetRef<LevelData>& levelData);
    void Build(const engine::AssetRef<LevelData>& levelData);
    void Refuse(const std::string& why);
    engine::Routine LoadLevel(engine::AssetRef<LevelData> levelData);
    // The StartOver entry for a level number past the end; -1 after logging why there is none.
    int StartOverIndex(int levelIndex, int tutorialLevels);

    engine::AssetRef<LevelData> _currentLevelData;
    engine::ObjectHandle _currentLevelObject;
    engine::ComponentHandle<GameController> _gameController;
    int _tutorialLevelCount = 0;
    std::string _failure;
};

}  // namespace game
