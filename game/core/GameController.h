#pragma once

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
    bool SpendMoney(int money);
    void ClearSaveData();
    GameData& GetGameData() { return _gameData; }
    const GameData& GetGameData() const { return _gameData; }
    virtual void CreateNewGameData();

private:
    void SaveGame();
    void CheckForDebugKeys();
    // Ends the running level through `event`, as CompleteGame and LoseGame do.
    void EndGame(engine::GameEvent& event);
    // A debug level step: the level is already changed, the rest follows.
    void AfterDebugLevelStep();

    bool _isGameStarted = false;
    bool _isGamePaused = false;
    int _score = 0;
    // Always a record: a fresh one until the creation step has loaded or made the real one.
    GameData _gameData;
};

}  // namespace game
