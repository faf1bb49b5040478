/*
 * Plays the game by queueing at most one pointer event per call of BeforeFrame. Each call first
 * ends the press of the call before; otherwise it brings the level's record up to date and then
 * either handles the level-end screen or plays the board. A move needs two taps, so it spreads
 * over several frames, with `_pendingMove`, `_nextActionTime` and `_releaseAt` carrying its state
 * from one call to the next. Pauses are measured on the engine's clock, not in frames.
 */
#include "app/bot/Bot.h"

#include <algorithm>

#include "game/core/GameController.h"
#include "game/input/TapPoints.h"
#include "game/levels/LevelController.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/puzzle/VoxelModel.h"
#include "game/ui/AssistController.h"
#include "game/ui/UIButtonController.h"
#include "game/ui/UIController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"

namespace bot {
namespace {

// A first tap that selected nothing within this many frames is given up and the move chosen again.
constexpr int kSelectionPatience = 30;
// Moves per slot tried between two clears or add-block presses, so the bot neither wanders nor keeps
// tapping a slot that does not take the tap.
constexpr int kMovesPerSlotWithoutProgress = 3;

bool IsShown(const engine::ObjectHandle& object) {
    const engine::SceneObject* shown = object.Get();
    return shown && shown->enabledInHierarchy();
}

bool IsPressable(const engine::Button* button) {
    return button && button->enabled && button->interactable && button->sceneObject().enabledInHierarchy();
}

double Now() {
    return engine::Time::timeAsDouble();
}

}  // namespace

void Bot::BeforeFrame() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return;
    // The release takes a call of its own, at the point that was pressed, so a new Down cannot be
    // queued while the finger is still down.
    if (_releaseAt) {
        engine->input().QueuePointer(0, engine::PointerEvent::Up, *_releaseAt);
        _releaseAt.reset();
        return;
    }
    game::LevelController* levels = game::LevelController::Instance();
    engine::SceneObject* level = levels ? levels->CurrentLevelObject() : nullptr;
    game::SlotController* board = level ? level->FindInChildren<game::SlotController>() : nullptr;
    // Follow comes before the presses so that a finished board is recorded before a press on its
    // end screen can replace it.
    Follow(board);
    if (PressLevelEndButton()) return;
    if (board && !board->IsFinished()) Play(*board);
}

// Uses the current engine unchecked: BeforeFrame has made sure there is one. Calling this twice in
// one frame would lose the first point to release.
void Bot::Press(engine::Vector2 point) {
    engine::Engine::Current()->input().QueuePointer(0, engine::PointerEvent::Down, point);
    _releaseAt = point;
}

void Bot::Follow(game::SlotController* board) {
    if (board != _board.Get()) {
        // A level left before it ended (the HUD's restart, a debug step) is not a level played.
        _current.reset();
        _board = engine::ComponentHandle<game::SlotController>(board);
        if (board) Start();
    }
    // Finish empties `_current`, so a finished board that stays on screen is recorded once.
    if (!board || !_current) return;
    CountClears(*board);
    if (board->IsFinished()) Finish(*board);
}

void Bot::Start() {
    LevelRecord record;
    if (game::GameController* game = game::GameController::Instance())
        record.level = game->GetGameData().level;
    _current = record;
    _startTime = Now();
    _wasClearing.clear();
    _pendingMove.reset();
    _movesWithoutProgress = 0;
    _moves.clear();
    _takenBack.clear();
    _nextActionTime = _startTime + _pace.beforeMove;
}

void Bot::CountClears(const game::SlotController& board) {
    const std::vector<game::SlotState> slots = game::ReadBoard(board);
    _wasClearing.resize(slots.size(), false);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A clear is counted when a slot seen clearing on the last look is now empty. Taken-back
        // moves may be played again after it, since the board has changed.
        if (_wasClearing[i] && slots[i].blocks.empty()) {
            ++_current->clears;
            _movesWithoutProgress = 0;
            _takenBack.clear();
        }
        _wasClearing[i] = slots[i].isClearing();
    }
}

void Bot::Finish(const game::SlotController& board) {
    _current->gameTime = Now() - _startTime;
    const game::VoxelModel* model = board.VoxelModel();
    // Won means no voxel is left hidden; a board without a model counts as lost.
    _current->won = model && model->HiddenVoxelCount() == 0;
    _finished.push_back(*_current);
    _current.reset();
}

// Returns true while an end screen with a button is up, also while still waiting, which keeps
// BeforeFrame from playing the board behind it.
bool Bot::PressLevelEndButton() {
    const game::UIController* ui = game::UIController::Instance();
    const game::UIButtonController* buttons = game::UIButtonController::Instance();
    if (!ui || !buttons) return false;
    const engine::Button* button = nullptr;
    if (IsShown(ui->winScreen)) {
        button = buttons->continueButton.Get();
    } else if (IsShown(ui->loseScreen)) {
        button = buttons->restartButton.Get();
    }
    if (!IsShown(ui->levelEndUIObjects) || !button) {
        _levelEndSince.reset();
        return false;
    }
    if (!_levelEndSince) _levelEndSince = Now();
    // With the default pace, a screen first seen at 10.0 is pressed from 11.5 on, once its button
    // takes presses. The reset after the press means that a screen which stays up is pressed again
    // only after another full wait.
    if (IsPressable(button) && Now() - *_levelEndSince >= _pace.beforeContinue) {
        Press(game::ButtonScreenPoint(*button));
        _levelEndSince.reset();
    }
    return true;
}

void Bot::Play(game::SlotController& board) {
    const std::vector<game::Slot*> slots = board.Slots();
    if (slots.empty() || board.IsInputRestricted() || Now() < _nextActionTime) return;
    if (_pendingMove) {
        // The second tap waits until the board reports the source as selected; tapping the target
        // earlier could pick up the target instead.
        if (board.SelectedSlot() == slots[static_cast<std::size_t>(_pendingMove->source)]) {
            TapSlot(board, _pendingMove->target);
            ++_current->moves;
            _moves.push_back(*_pendingMove);
            _pendingMove.reset();
            _nextActionTime = Now() + _pace.beforeMove;
        } else if (++_framesWaitingForSelection > kSelectionPatience) {
            _pendingMove.reset();
        }
        return;
    }
    if (const game::Slot* selected = board.SelectedSlot()) {
        // Not the bot's own selection: put it down first.
        const auto it = std::find(slots.begin(), slots.end(), selected);
        if (it != slots.end()) TapSlot(board, static_cast<int>(it - slots.begin()));
        return;
    }
    game::Decision decision = game::ChooseMove(game::ReadBoard(board), _takenBack);
    // With 4 slots the limit is 12 tries; from then on the chooser's answer is set aside.
    if (_movesWithoutProgress >= kMovesPerSlotWithoutProgress * static_cast<int>(slots.size()))
        decision = game::Decision{};
    if (decision.addBlocks) {
        if (_useUndo && PressUndo(board)) {
            _nextActionTime = Now() + _pace.beforeMove;
            return;
        }
        PressAddBlocks();
        _moves.clear();
        _takenBack.clear();
        _nextActionTime = Now() + _pace.beforeMove;
        return;
    }
    TapSlot(board, decision.source);
    // Counted at the first tap, so a slot that ignores its taps uses up the limit too.
    ++_movesWithoutProgress;
    _pendingMove = decision;
    _framesWaitingForSelection = 0;
    _nextActionTime = Now() + _pace.betweenTaps;
}

// `index` must be a valid slot index. A slot without a screen point gets no tap.
void Bot::TapSlot(const game::SlotController& board, int index) {
    const game::Slot* slot = board.Slots()[static_cast<std::size_t>(index)];
    if (const auto point = game::SlotScreenPoint(*slot)) Press(*point);
}

bool Bot::PressUndo(const game::SlotController& board) {
    // Only the newest moves are still on the board's history (a clear drops it).
    const auto steps = static_cast<std::size_t>(board.UndoSteps());
    // With 5 moves kept and 2 undo steps left on the board, the oldest 3 are dropped.
    if (_moves.size() > steps) _moves.erase(_moves.begin(), _moves.end() - static_cast<std::ptrdiff_t>(steps));
    const game::AssistController* assist = game::AssistController::Instance();
    const engine::Button* button = assist ? assist->UndoButton() : nullptr;
    if (_moves.empty() || !IsPressable(button)) return false;
    Press(game::ButtonScreenPoint(*button));
    // Handing the move to `_takenBack` keeps the chooser from being asked without it. The `moves`
    // count stays as it was; the undo has its own count.
    _takenBack.push_back(_moves.back());
    _moves.pop_back();
    ++_current->undos;
    return true;
}

void Bot::PressAddBlocks() {
    const game::UIController* ui = game::UIController::Instance();
    const engine::Button* button = ui ? ui->AddBlockButton.Get() : nullptr;
    // Without a press the progress counter keeps its value, so Play can come back to this after
    // its pause.
    if (!IsPressable(button)) return;
    Press(game::ButtonScreenPoint(*button));
    ++_current->addBlockPresses;
    _movesWithoutProgress = 0;
}

}  // namespace bot
