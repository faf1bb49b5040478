#pragma once

#include <limits>
#include <optional>

#include "game/core/EventInt.h"
#include "game/core/GameData.h"
#include "game/core/MoneyPerLevel.h"
#include "platform/engine/AssetRef.h"
#include "platform/engine/Event.h"
#include "platform/engine/Singleton.h"

namespace game {

// Owner of the running game: whether a level is under way or paused, the score and the player record,
// which it loads at creation and saves at fixed moments. Its events tell the rest of the game about
// starts, ends, level changes and money.
class GameController : public engine::Singleton<GameController> {
public:
    bool isGameStarted() const { return _isGameStarted; }
    bool isGamePaused() const { return _isGamePaused; }

    engine::GameEvent onStart;
    engine::GameEvent onComplete;
    engine::GameEvent onFail;
    engine::GameEvent onRestart;
    engine::GameEvent onPause;
    engine::GameEvent onContinue;
    EventInt onLevelChanged;
    EventInt onScoreChanged;
    engine::GameEvent onMoneyChanged;

    int score() const { return _score; }

    // The highest level a record holds, so that the level players see (level + 1) never wraps.
    static constexpr int kMaxLevel = std::numeric_limits<int>::max() - 1;

    // Settings
    bool autoSave = true;
    bool autoStart = true;
    bool clearDataForOldVersions = false;
    engine::AssetRef<MoneyPerLevel> moneyPerLevel;

    template <class V>
    void Fields(V& v) {
        v("autoSave", autoSave);
        v("autoStart", autoStart);
        v("clearDataForOldVersions", clearDataForOldVersions);
        v("moneyPerLevel", moneyPerLevel);
    }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void StartGame();
    void CompleteGame();
    void LoseGame();
    void PauseGame();
    void ContinueGame();
    void ResetScore();
    void IncreaseLevel();
    void RestartLevel();
    void DebugIncreaseLevel();
    void DebugDecreaseLevel();
    // The one-based level number, as players see it.
    int GetLevel() const;
    int GetLevelMoney() const;
    void AddMoney(int money);
    void AddMoney();
    // A won level's reward on its way to the counter, to be credited with AddLevelReward when it lands.
    void ExpectLevelReward(int money);
    // Credits a won level's reward. Saves write the record as the win leads on: until IncreaseLevel the
    // level it will move to, after it the money still on its way, so the reward is in the file exactly once
    // with the level it was won for left behind.
    void AddLevelReward(int money);
    bool SpendMoney(int money);
    void ClearSaveData();
    GameData& GetGameData() { return _gameData; }
    const GameData& GetGameData() const { return _gameData; }
    virtual void CreateNewGameData();

private:
    void SaveGame();
    // The record as the won level's reward leaves it once both it is credited and the level has moved on.
    GameData RecordToSave() const;
    // A restart or a debug step leaves a won level behind without moving on from it.
    void LeaveWonLevel();
    // IncreaseLevel's step: the next level, or an error line at kMaxLevel, where the level stays.
    int NextLevel(bool logAtEnd) const;
    void CheckForDebugKeys();
    // Ends the running level through `event`, as CompleteGame and LoseGame do.
    void EndGame(engine::GameEvent& event);
    // A debug level step: the level is already changed, the rest follows.
    void AfterDebugLevelStep();

    bool _isGameStarted = false;
    bool _isGamePaused = false;
    int _score = 0;
    // From a win until IncreaseLevel.
    bool _levelWon = false;
    struct LevelReward {
        int money = 0;
        bool credited = false;
        bool levelAdvanced = false;
    };
    // The last won level's reward until it is both credited and the level has moved on.
    std::optional<LevelReward> _levelReward;
    // Always a record: a fresh one until the creation step has loaded or made the real one.
    GameData _gameData;
};

}  // namespace game
