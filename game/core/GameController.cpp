/*
 * Runs the level cycle and keeps the player record in step with it. Creation loads the record or
 * makes a new one; a level then starts, ends in a win or a loss, and moves on or restarts, with
 * events and saves along the way. A won level changes the record twice, through its reward and
 * through the move to the next level, and either may come first. The fields _levelWon and
 * _levelReward follow that, and SaveGame, which every save here goes through, uses a pending
 * reward to write both changes or neither.
 */
#include "game/core/GameController.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/core/SaveLoadController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"

namespace game {
namespace {

// Money stops at the bounds of its int instead of wrapping round.
std::int32_t SaturatingAdd(std::int32_t value, std::int64_t amount) {
    // Summed in 64 bits so that the int amounts passed in cannot overflow it: 2147483000 plus 1000
    // gives 2147484000, which is then cut to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The attempt counter wraps around like the runtime's ints instead of overflowing.
std::int32_t WrappingAdd(std::int32_t value, std::int32_t amount) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(amount));
}

}  // namespace

void GameController::OnCreate() {
    Singleton::OnCreate();
    // Made anew, so listeners from the scene document are not kept: code adds every listener.
    onStart = {};
    onComplete = {};
    onFail = {};
    onRestart = {};
    onPause = {};
    onContinue = {};
    onLevelChanged = {};
    onScoreChanged = {};
    onMoneyChanged = {};

    std::optional<GameData> loaded = SaveLoadController::LoadData();
    if (!loaded) {
        CreateNewGameData();
        // Set after CreateNewGameData, which replaces the whole record and has already saved it;
        // the file gets the version with the next save.
        _gameData.version = engine::Application::version();
        return;
    }
    _gameData = std::move(*loaded);
    // An edited or foreign record must not stop every later start: its level reads inside the playable range.
    if (const int level = std::clamp(_gameData.level, 0, kMaxLevel); level != _gameData.level) {
        engine::Debug::LogWarning("The saved level " + std::to_string(_gameData.level) + " reads as " +
                                  std::to_string(level));
        _gameData.level = level;
    }
    if (clearDataForOldVersions && _gameData.version != engine::Application::version()) {
        CreateNewGameData();
        _gameData.version = engine::Application::version();
    }
}

void GameController::OnStart() {
    if (autoStart) {
        StartGame();
    }
}

void GameController::OnUpdate() {
    CheckForDebugKeys();
}

void GameController::OnDestroy() {
    if (autoSave) {
        SaveGame();
    }
}

// Saved both when the application goes to the background and when it comes back.
void GameController::OnPause(bool /*paused*/) {
    if (autoSave) {
        SaveGame();
    }
}

void GameController::OnQuit() {
    if (autoSave) {
        SaveGame();
    }
}

void GameController::CheckForDebugKeys() {
    if (engine::Input::GetKeyDown(engine::KeyCode::R)) {
        RestartLevel();
    } else if (engine::Input::GetKeyDown(engine::KeyCode::A)) {
        DebugDecreaseLevel();
    } else if (engine::Input::GetKeyDown(engine::KeyCode::D)) {
        DebugIncreaseLevel();
    }
}

void GameController::StartGame() {
    if (_isGameStarted) {
        engine::Debug::LogError("Game is already started.");
        return;
    }
    onStart.Raise();
    _isGameStarted = true;
}

// Does nothing without a running level, so a further win or loss after the end raises no event.
// The score is cleared only after the event, which lets listeners read the final score, and the
// save follows so that it includes what they changed in the record. This save does not depend on
// autoSave.
void GameController::EndGame(engine::GameEvent& event) {
    if (!_isGameStarted) {
        return;
    }
    // Listeners still see the level as started and unchanged.
    event.Raise();
    _score = 0;
    SaveGame();
    _isGameStarted = false;
}

void GameController::CompleteGame() {
    // Set before the event, so that its listeners can already expect or credit the level's reward.
    if (_isGameStarted) _levelWon = true;
    EndGame(onComplete);
}

void GameController::LoseGame() {
    EndGame(onFail);
}

void GameController::PauseGame() {
    if (!_isGameStarted) {
        engine::Debug::LogError("You can't pause the game before you start it.");
        return;
    }
    if (_isGamePaused) {
        engine::Debug::LogError("Game is already paused.");
        return;
    }
    _isGamePaused = true;
    onPause.Raise();
}

void GameController::ContinueGame() {
    if (!_isGameStarted) {
        engine::Debug::LogError("You can't continue the game before you start it.");
        return;
    }
    if (!_isGamePaused) {
        engine::Debug::LogError("Game is not paused yet");
        return;
    }
    _isGamePaused = false;
    onContinue.Raise();
}

void GameController::ResetScore() {
    _score = 0;
}

// levelAdvanced is set before the save, so that money still on its way is already in the file. The
// reward is dropped only after the save, and only if it is credited; otherwise AddLevelReward has
// still to finish it.
void GameController::IncreaseLevel() {
    _levelWon = false;
    if (_levelReward) _levelReward->levelAdvanced = true;
    _gameData.AttemptCount = 1;
    _gameData.level = NextLevel(true);
    if (autoSave) {
        SaveGame();
    }
    if (_levelReward && _levelReward->credited) _levelReward.reset();
    onLevelChanged.Raise(_gameData.level);
    if (autoStart) {
        StartGame();
    }
}

int GameController::NextLevel(bool logAtEnd) const {
    if (_gameData.level < kMaxLevel) return _gameData.level + 1;
    if (logAtEnd) engine::Debug::LogError("There is no level after level " + std::to_string(GetLevel()));
    return _gameData.level;
}

void GameController::RestartLevel() {
    LeaveWonLevel();
    _gameData.AttemptCount = WrappingAdd(_gameData.AttemptCount, 1);
    onLevelChanged.Raise(_gameData.level);
    onRestart.Raise();
    if (autoStart) {
        StartGame();
    }
}

void GameController::DebugIncreaseLevel() {
    _gameData.level = NextLevel(true);
    AfterDebugLevelStep();
}

void GameController::DebugDecreaseLevel() {
    if (_gameData.level > 0) {
        --_gameData.level;
    }
    AfterDebugLevelStep();
}

void GameController::LeaveWonLevel() {
    _levelWon = false;
    // A reward whose level has already advanced belongs to an earlier level and is kept, as its
    // money must still reach the file.
    if (_levelReward && !_levelReward->levelAdvanced) _levelReward.reset();
}

void GameController::AfterDebugLevelStep() {
    LeaveWonLevel();
    _isGameStarted = false;
    if (autoSave) {
        SaveGame();
    }
    onLevelChanged.Raise(_gameData.level);
    if (autoStart) {
        StartGame();
    }
}

int GameController::GetLevel() const {
    return _gameData.level + 1;
}

int GameController::GetLevelMoney() const {
    if (!moneyPerLevel) {
        engine::Debug::LogError("GameController has no moneyPerLevel table");
        return 0;
    }
    return moneyPerLevel->GetLevelMoney(_gameData.level);
}

void GameController::AddMoney(int money) {
    _gameData.money = SaturatingAdd(_gameData.money, money);
    onMoneyChanged.Raise();
}

void GameController::AddMoney() {
    AddMoney(1000);
}

void GameController::ExpectLevelReward(int money) {
    // Ignored unless a win is waiting for IncreaseLevel, as money outside that span is tied to no
    // level change.
    if (_levelWon) _levelReward = LevelReward{money, false, false};
}

void GameController::AddLevelReward(int money) {
    AddMoney(money);
    // An expected reward is marked as paid; one that was never announced but lands before
    // IncreaseLevel gets its entry here, already credited. Without a won level or an open reward
    // it counts as plain money.
    if (_levelReward && !_levelReward->credited) {
        _levelReward->credited = true;
    } else if (_levelWon) {
        _levelReward = LevelReward{money, true, false};
    }
    if (_levelReward && _levelReward->credited && _levelReward->levelAdvanced) _levelReward.reset();
}

bool GameController::SpendMoney(int money) {
    if (_gameData.money < money) {
        return false;
    }
    _gameData.money = SaturatingAdd(_gameData.money, -static_cast<std::int64_t>(money));
    onMoneyChanged.Raise();
    return true;
}

void GameController::ClearSaveData() {
    SaveLoadController::RemoveGameData();
}

void GameController::CreateNewGameData() {
    ClearSaveData();
    _gameData = GameData{};
    SaveGame();
}

void GameController::SaveGame() {
    if (!_levelReward) {
        SaveLoadController::SaveData(&_gameData);
        return;
    }
    // The adjusted copy goes to the file only; _gameData keeps its present level and money.
    const GameData record = RecordToSave();
    SaveLoadController::SaveData(&record);
}

// Needs a pending reward, as SaveGame checks. Take level 4, 100 money and a reward of 50. Credited
// first, memory holds level 4 and 150, and the file gets level 5 and 150. Advanced first, memory
// holds level 5 and 100, and the file again gets level 5 and 150. With neither done, the record is
// saved as it stands, so level 4 can still be won again.
GameData GameController::RecordToSave() const {
    GameData record = _gameData;
    if (_levelReward->credited && !_levelReward->levelAdvanced) {
        record.level = NextLevel(false);
        record.AttemptCount = 1;
    } else if (!_levelReward->credited && _levelReward->levelAdvanced) {
        record.money = SaturatingAdd(record.money, _levelReward->money);
    }
    return record;
}

}  // namespace game
