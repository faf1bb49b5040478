/*
 * Turns a zero-based level number into a level on screen. ChooseLevel picks an entry, Accepts has
 * LevelValidator check it, and Build starts the LoadLevel routine, which clones the template and
 * raises onLevelLoaded a frame later. OnStart makes the first load when autoLoad is set, and after
 * that the game controller's onLevelChanged drives LevelComplete. GetLevelToLoad and Load do not
 * remove the level already shown, so their caller has to run ClearPreviousLevel first. A refusal
 * leaves its text in _failure until the next Build clears it.
 */
#include "game/levels/LevelController.h"

#include <string>

#include "game/core/GameController.h"
#include "game/feedback/ScreenFraming.h"
#include "game/levels/LevelValidator.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Clone.h"
#include "platform/engine/Random.h"

namespace game {

void LevelController::OnCreate() {
    Singleton::OnCreate();
    onLevelLoaded = engine::GameEvent{};
    if (useLevelOrder) SetLevels();
}

void LevelController::OnStart() {
    _gameController = GameController::Request();
    GameController* game = _gameController.Get();
    if (!game) return;
    game->onLevelChanged.AddListener(this, &LevelController::LevelComplete);
    // Written into the game data before the load below reads it: a setting of 3 stores level 2,
    // the third entry.
    if (setCurrentLevelManual > 0) game->GetGameData().level = setCurrentLevelManual - 1;
    if (autoLoad) {
        ClearPreviousLevel();
        GetLevelToLoad(game->GetGameData().level);
    }
}

void LevelController::SetLevels() {
    // Emptied before the check, so without a level order the list stays empty and ChooseLevel
    // refuses all numbers unless testLevel is set.
    levels.clear();
    if (!levelOrder) {
        engine::Debug::LogError("LevelController: useLevelOrder is set but levelOrder names no level order");
        return;
    }
    // A copy, so RemoveTutorialLevels shortens this list and leaves the asset's own list whole.
    levels = levelOrder->levelOrder;
}

void LevelController::LevelComplete(int levelIndex) {
    // The next level is chosen and checked before the one on screen goes, so a level that cannot be
    // built leaves the game as it was.
    const engine::AssetRef<LevelData> next = ChooseLevel(levelIndex);
    if (!next || !Accepts(next)) return;
    ClearPreviousLevel();
    Build(next);
}

void LevelController::GetLevelToLoad(int levelIndex) {
    if (const engine::AssetRef<LevelData> next = ChooseLevel(levelIndex)) Load(next);
}

void LevelController::Refuse(const std::string& why) {
    engine::Debug::LogError(why);
    _failure = why;
}

engine::AssetRef<LevelData> LevelController::ChooseLevel(int levelIndex) {
    if (testLevel) return testLevel;
    if (levelIndex < 0) {
        Refuse("LevelController: there is no level " + std::to_string(levelIndex));
        return {};
    }
    if (levelIndex < static_cast<int>(levels.size())) return levels[static_cast<std::size_t>(levelIndex)];
    const int t = RemoveTutorialLevels();
    _tutorialLevelCount = t;
    // Counted after the tutorial levels are gone. The zero check below also guards the modulo in
    // StartOverIndex.
    const int n = static_cast<int>(levels.size());
    if (n == 0) {
        Refuse("LevelController: no level to load for level " + std::to_string(levelIndex + 1) +
               ", the list holds no level besides tutorial levels");
        return {};
    }
    const int index =
        loadingType == LoadType::StartOver ? StartOverIndex(levelIndex, t) : engine::Random::Range(0, n);
    if (index < 0) return {};
    return levels[static_cast<std::size_t>(index)];
}

int LevelController::StartOverIndex(int levelIndex, int tutorialLevels) {
    const int n = static_cast<int>(levels.size());
    // With 7 entries, 2 of them tutorials, the first number past the end is 7. Five entries
    // remain, so repeatLevelStart 1 gives 0 + (7 - 2) % 5 = 0, the first one left. The start is
    // added after the modulo, so the sum can leave the list and is checked before it serves as an
    // index.
    const int index = repeatLevelStart - 1 + (levelIndex - tutorialLevels) % n;
    if (index < 0 || index >= n) {
        Refuse("LevelController: repeatLevelStart " + std::to_string(repeatLevelStart) + " gives entry " +
               std::to_string(index) + " for level " + std::to_string(levelIndex + 1) + ", outside the " +
               std::to_string(n) + " levels");
        return -1;
    }
    return index;
}

int LevelController::RemoveTutorialLevels() {
    int count = 0;
    // The position advances only when nothing was erased, because erasing moves the next entry
    // into the current one. Empty references stay in the list.
    for (std::size_t i = 0; i < levels.size();) {
        if (levels[i] && levels[i]->isTutorialLevel) {
            levels.erase(levels.begin() + static_cast<std::ptrdiff_t>(i));
            ++count;
        } else {
            ++i;
        }
    }
    return count;
}

void LevelController::ClearPreviousLevel() {
    engine::SceneObject* level = _currentLevelObject.Get();
    if (!level) return;
    engine::Destroy(*level);
    _currentLevelObject = {};
    _currentLevelData = {};
}

void LevelController::Load(const engine::AssetRef<LevelData>& levelData) {
    if (Accepts(levelData)) Build(levelData);
}

bool LevelController::Accepts(const engine::AssetRef<LevelData>& levelData) {
    // A board that breaks the slot rules cannot be dealt, so it is refused before anything is built.
    const std::vector<std::string> faults = LevelValidator::FindFaults(levelData);
    if (faults.empty()) return true;
    for (const std::string& fault : faults) engine::Debug::LogError(fault);
    // Each fault is logged on its own, while Failure() gives just this summary.
    Refuse(LevelValidator::Describe(levelData) + " is refused and was not built");
    return false;
}

void LevelController::Build(const engine::AssetRef<LevelData>& levelData) {
    _failure.clear();
    _currentLevelData = levelData;
    RunRoutine(LoadLevel(levelData));
}

// Taken by value so that the routine's frame owns its reference; the caller's argument may be gone
// when the routine resumes.
engine::Routine LevelController::LoadLevel(engine::AssetRef<LevelData> levelData) {
    _currentLevelData = levelData;
    // The level was accepted, so its template is there; a template gone since is logged and not built.
    const LevelObject* levelTemplate = levelData->levelObject.Checked();
    if (!levelTemplate) co_return;
    const engine::SceneObject& root = levelTemplate->sceneObject();
    engine::SceneObject& level = engine::SceneObject::Create(root.name());
    // The handle names the outer object made here, not the clone; this is the object
    // ClearPreviousLevel destroys.
    _currentLevelObject = level.handle();
    engine::Clone(root, &level.transform());
    // The level's world takes the screen's shape before its first frame.
    if (ScreenFraming* framing = ScreenFraming::Instance()) framing->PlaceLevel(level);
    co_await engine::NextFrame{};
    onLevelLoaded.Raise();
}

}  // namespace game
