#include "game/core/GameController.h"

#include <cstdint>

#include "game/core/SaveLoadController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"

namespace game {
namespace {

// The record's counters wrap around like the runtime's ints instead of overflowing.
std::int32_t WrappingAdd(std::int32_t value, std::int32_t amount) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(amount));
}

std::int32_t WrappingSubtract(std::int32_t value, std::int32_t amount) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) - static_cast<std::uint32_t>(amount));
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
        _gameData.version = engine::Application::version();
        return;
    }
    _gameData = std::move(*loaded);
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

void GameController::IncreaseLevel() {
    _gameData.AttemptCount = 1;
    _gameData.level = WrappingAdd(_gameData.level, 1);
    if (autoSave) {
        SaveGame();
    }
    onLevelChanged.Raise(_gameData.level);
    if (autoStart) {
        StartGame();
    }
}

void GameController::RestartLevel() {
    _gameData.AttemptCount = WrappingAdd(_gameData.AttemptCount, 1);
    onLevelChanged.Raise(_gameData.level);
    onRestart.Raise();
    if (autoStart) {
        StartGame();
    }
}

void GameController::DebugIncreaseLevel() {
    _gameData.level = WrappingAdd(_gameData.level, 1);
    AfterDebugLevelStep();
}

void GameController::DebugDecreaseLevel() {
    if (_gameData.level > 0) {
        --_gameData.level;
    }
    AfterDebugLevelStep();
}

void GameController::AfterDebugLevelStep() {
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
    _gameData.money = WrappingAdd(_gameData.money, money);
    onMoneyChanged.Raise();
}

void GameController::AddMoney() {
    AddMoney(1000);
}

bool GameController::SpendMoney(int money) {
    if (_gameData.money < money) {
        return false;
    }
    _gameData.money = WrappingSubtract(_gameData.money, money);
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
    SaveLoadController::SaveData(&_gameData);
}

}  // namespace game
