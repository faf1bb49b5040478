/*
 * Connects the runner to the running game. Script queries are answered from the active scene at
 * the moment of asking, so an element or board that is not there gives an empty result or false.
 * BeforeFrame looks for failures and then lets the bot, if there is one, play. The first failure
 * found stays in _failure, which ends a bot run through Finished and reaches the exit status
 * through FailureReason.
 */
#include "app/voxelsort/GameHost.h"

#include "app/bot/Bot.h"
#include "game/core/GameController.h"
#include "game/core/SaveLoadController.h"
#include "game/input/TapPoints.h"
#include "game/levels/LevelController.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/ui/PreferencesController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPointerHandler.h"

namespace voxelsort {
namespace {
// FindComponentsOfType only sees active elements, which is what a press needs.
engine::RectTransform* ActiveElement(const std::string& name) {
    // When several active elements share the name, the first one the scene lists is taken.
    for (auto* rect : engine::Engine::Current()->activeScene().FindComponentsOfType<engine::RectTransform>()) {
        if (rect->sceneObject().name() == name) return rect;
    }
    return nullptr;
}
}  // namespace

GameHost::GameHost(runner::FrameDriver& driver, std::optional<int> autoplayLevels,
                   std::unique_ptr<DeviceOutputs> outputs)
    : _driver(driver), _outputs(std::move(outputs)) {
    // No value means no bot. A value of 0 still makes one, but Finished is then true before the
    // first frame.
    if (autoplayLevels) {
        _bot = std::make_unique<bot::Bot>();
        _autoplayLevels = *autoplayLevels;
    }
}

GameHost::~GameHost() = default;

std::optional<engine::Vector2> GameHost::SlotScreenPoint(int index) {
    auto* board = engine::Engine::Current()->activeScene().FindComponentOfType<game::SlotController>();
    if (!board) return std::nullopt;
    const auto slots = board->Slots();
    // The sign is tested before the cast to an unsigned index. With 4 slots, 0 to 3 pass, while -1
    // and 4 give no point.
    if (index < 0 || index >= static_cast<int>(slots.size())) return std::nullopt;
    return game::SlotScreenPoint(*slots[static_cast<std::size_t>(index)]);
}

std::optional<engine::Vector2> GameHost::UiElementCenter(const std::string& name) {
    const engine::RectTransform* rect = ActiveElement(name);
    if (!rect) return std::nullopt;
    return rect->screenRect().center();
}

// Asks the event system what a press at the element's centre would hit. An element covered there
// by another object's handler is not pressable, and neither is one whose own handler is not
// interactable.
bool GameHost::UiElementPressable(const std::string& name) {
    const engine::RectTransform* rect = ActiveElement(name);
    if (!rect) return false;
    engine::Component* handler = engine::EventSystem::current().HandlerAt(rect->screenRect().center());
    if (!handler || &handler->sceneObject() != &rect->sceneObject()) return false;
    return dynamic_cast<const engine::UiPointerHandler&>(*handler).IsInteractable();
}

// No value means the preferences do not exist yet or any more, which callers can tell apart from
// symbols being off.
std::optional<bool> GameHost::SymbolsOn() const {
    const game::PreferencesController* preferences = game::PreferencesController::Instance();
    if (!preferences) return std::nullopt;
    return preferences->symbols();
}

std::string GameHost::Dump() { return _dump.Take().dump(); }

std::string GameHost::Screenshot(const std::string& file) { return _driver.Screenshot(file); }

void GameHost::BeforeFrame() {
    // A scene that could not be loaded, or a level refused at any change, with or without the bot, fails the run.
    if (const std::string& scene = engine::SceneManager::Get().failedLoad(); _failure.empty() && !scene.empty())
        _failure = "the scene " + scene + " could not be loaded";
    // A failure already stored is kept, so a scene that did not load is reported rather than a
    // level problem that follows it.
    if (const game::LevelController* levels = game::LevelController::Instance();
        levels && _failure.empty() && !levels->Failure().empty())
        _failure = "a level could not be built: " + levels->Failure();
    // Finished also covers a failure stored just above, so the bot makes no move in a frame that
    // found one.
    if (!_bot || Finished()) return;
    WatchForALevel();
    _bot->BeforeFrame();
}

void GameHost::WatchForALevel() {
    const double now = engine::Time::timeAsDouble();
    if (engine::Engine::Current()->activeScene().FindComponentOfType<game::SlotController>()) {
        // Refreshed on every bot frame that has a board, so the patience measures the current gap
        // without one, between levels as well as at the start. A board last seen at 12 s fails the
        // run at the first frame 12 s plus kLevelPatience or later.
        _levelSeenAt = now;
        return;
    }
    if (now - _levelSeenAt < kLevelPatience) return;
    // The controller may be absent when no level comes, so the level number is added only if it is
    // there.
    const game::GameController* game = game::GameController::Instance();
    _failure = "the bot waited " + std::to_string(static_cast<int>(kLevelPatience)) +
               " s of game time for a level that did not come" +
               (game ? " (level " + std::to_string(game->GetGameData().level) + ")" : std::string());
}

// Without a bot this stays false even after a failure: the frames go on, and the failure shows in
// the exit status at the end.
bool GameHost::Finished() const {
    return _bot && (_bot->levelsPlayed() >= _autoplayLevels || !_failure.empty());
}

std::string GameHost::FailureReason() const {
    if (!_failure.empty()) return _failure;
    // A failed save does not stop the frames; it counts only if it is still the last save's result
    // when the run is closed, and a stored failure goes first.
    if (const std::string& save = game::SaveLoadController::LastSaveError(); !save.empty())
        return "the last save failed: " + save;
    return {};
}

}  // namespace voxelsort
