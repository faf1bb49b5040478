/*
 * Runs the board: turns taps into selections and moves, records them for undo, decides loss and
 * win, and points the player at a hint or tutorial step. Slots register themselves, and their
 * order of registration is the index used in news. A move goes from SelectSlot to
 * Slot::SendBlocksTo, which calls back into RestrictInput, CheckForLoss and, when a clear is due,
 * DropHistory before it returns. _isInputRestricted blocks play for a moment, _isFinished once the
 * level is won or lost. Hint and tutorial share one Tutorial object, so _hint records whether the
 * hand on show is a hint.
 */
#include "game/puzzle/SlotController.h"

#include "game/core/GameController.h"
#include "game/feedback/CameraController.h"
#include "game/feedback/HapticFeedbackController.h"
#include "game/feedback/Tutorial.h"
#include "game/puzzle/BoardState.h"
#include "game/puzzle/Block.h"
#include "game/puzzle/MoveChooser.h"
#include "game/puzzle/SameColor.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/VoxelModel.h"
#include "game/ui/PreferencesController.h"
#include "game/ui/UIController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace game {
namespace {
constexpr float kInputRestriction = 0.3f;
constexpr float kWinDelay = 5.0f;
constexpr float kBoardSlide = 5.0f;
constexpr float kBoardSlideDuration = 1.0f;
// The hand taps a little in front of a slot, along world +z.
constexpr engine::Vector3 kTutorialOffset{0, 0, 3};

HapticFeedbackController* Haptics() {
    return HapticFeedbackController::Instance();
}
}  // namespace

void SlotController::OnStart() {
    if (UIController* ui = UIController::Instance()) _addBlockButton = ui->AddBlockButton;
    if (engine::Button* button = _addBlockButton.Get()) {
        button->onClick.AddListener(this, &SlotController::AddBlock);
        // A lambda cannot be named again for removal, so its listener handle is kept for
        // OnDestroy.
        _addBlockHaptic = button->onClick.AddListener([] {
            if (auto* haptics = Haptics()) haptics->VibrateSelection();
        });
    }
    if (game::VoxelModel* model = _voxelModel.Get()) model->OnWin.AddListener(this, &SlotController::OnWin);
    if (auto* game = GameController::Instance()) game->onLevelChanged.AddListener(this, &SlotController::LeaveLevel);
    if (auto* preferences = PreferencesController::Instance())
        preferences->onSymbolsChanged.AddListener(this, &SlotController::ApplySymbols);
    _lastMoveTime = engine::Time::timeAsDouble();
    if (auto* camera = CameraController::Instance()) camera->SetCameraStatus(CameraStatus::Camera1, 0);
    RunRoutine(WaitAndShowFirstTutorial());
}

void SlotController::OnDestroy() {
    // The button belongs to the HUD, which outlives every level.
    if (engine::Button* button = _addBlockButton.Get()) {
        button->onClick.RemoveListener(this, &SlotController::AddBlock);
        button->onClick.RemoveListener(_addBlockHaptic);
    }
}

void SlotController::LeaveLevel(int /*level*/) {
    // A level left at the first step takes its pair with it; the next board shows the first step anew.
    // This runs as the level is torn down, before the next board's tutorial routine looks at the step.
    HideHint();
    Tutorial* tutorial = Tutorial::Instance();
    if (!tutorial || tutorial->TutorialIndex != Tutorial::kTapFirstSlot) return;
    tutorial->Hide();
    tutorial->TutorialIndex = Tutorial::kNoStep;
}

void SlotController::AddSlot(Slot& slot) {
    _slots.emplace_back(&slot);
}

Slot* SlotController::SelectedSlot() const {
    return _selectedSlot.Get();
}

game::VoxelModel* SlotController::VoxelModel() const {
    return _voxelModel.Get();
}

// Slots whose handle gives null are left out, so a position in this list equals IndexOf only while
// every registered slot exists.
std::vector<Slot*> SlotController::Slots() const {
    std::vector<Slot*> out;
    for (const auto& slot : _slots) {
        if (Slot* s = slot.Get()) out.push_back(s);
    }
    return out;
}

int SlotController::IndexOf(const Slot& slot) const {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].Get() == &slot) return static_cast<int>(i);
    }
    return -1;
}

void SlotController::Deselect() {
    if (Slot* selected = _selectedSlot.Get()) selected->Deselect();
    _selectedSlot = {};
}

// The first tap picks a slot up, a second on the same slot puts it down, and a tap on another slot
// tries the move. Whatever the result of that try, the selection ends.
void SlotController::SelectSlot(Slot& slot) {
    HideHint();
    Slot* selected = _selectedSlot.Get();
    if (selected == &slot) {
        Deselect();
        onNews.Raise({BoardNews::Kind::PutDown, IndexOf(slot)});
    } else if (!selected) {
        _selectedSlot = &slot;
        slot.Select();
        onPickUp.Raise();
    } else {
        const Block* target = slot.TopBlock();
        const Block* source = selected->TopBlock();
        // An empty target takes any colour. Room is not tested here: a matching target without a
        // free place is accepted, moves 0 blocks and is reported as NoRoom.
        const bool accepted = !target || (source && SameColor(source->Color(), target->Color()));
        const int from = IndexOf(*selected), to = IndexOf(slot);
        if (accepted) {
            const MoveOutcome outcome = selected->SendBlocksTo(slot);
            if (!outcome.moved.empty()) onDrop.Raise();
            // The move that schedules a clear dropped the history; that move is paid for and stays.
            if (!outcome.moved.empty() && !outcome.clearDue) {
                MoveHistory::Move move{selected, &slot, {}};
                for (Block* block : outcome.moved) move.blocks.emplace_back(block);
                _history.Push(std::move(move));
            }
            _lastMoveTime = engine::Time::timeAsDouble();
            // Comes after the move, so it lowers what is left on the source; the blocks that moved
            // had their outline switched off as they landed.
            Deselect();
            const auto count = static_cast<int>(outcome.moved.size());
            onNews.Raise({count > 0 ? BoardNews::Kind::Moved : BoardNews::Kind::NoRoom, from, to, count});
        } else {
            Deselect();
            slot.ShowRefusal();
            if (auto* haptics = Haptics()) haptics->VibrateWarning();
            onNews.Raise({BoardNews::Kind::WrongColor, from, to});
        }
    }

    const GameController* game = GameController::Instance();
    Tutorial* tutorial = Tutorial::Instance();
    if (!game || !tutorial || game->GetGameData().HasTutorialShown) return;
    // Any slot tap that gets this far advances the step, whichever slot it hit. The else limits
    // one tap to one step, because ShowSecondTutorial sets the very index the second test looks
    // for.
    if (tutorial->TutorialIndex == Tutorial::kTapFirstSlot) {
        tutorial->Hide();
        ShowSecondTutorial();
    } else if (tutorial->TutorialIndex == Tutorial::kTapPairSlot) {
        tutorial->Hide();
        ShowThirdTutorial();
    }
}

void SlotController::RestrictInput() {
    _isInputRestricted = true;
    // Each call starts the wait anew instead of adding a second release: restricted at 0 s and
    // again at 0.2 s, input returns at 0.5 s, not at 0.3 s.
    CancelCall(&SlotController::ReleaseInput);
    CallLater(&SlotController::ReleaseInput, kInputRestriction);
}

void SlotController::ReleaseInput() {
    _isInputRestricted = false;
}

// One free place anywhere keeps the game going. A move that carried blocks has just freed places
// in the slot it left, so in practice it is a deal that fills the board.
void SlotController::CheckForLoss() {
    for (const auto& slot : _slots) {
        if (const Slot* s = slot.Get(); s && s->EmptyBlockCount() > 0) return;
    }
    _isFinished = true;
    _isLost = true;
    HideHint();
    if (auto* game = GameController::Instance()) game->LoseGame();
    if (auto* haptics = Haptics()) haptics->VibrateFailure();
}

void SlotController::BurstStarts() {
    onBurst.Raise();
}

void SlotController::AddBlock() {
    // Deselect works on the current top run, so it has to lower the lifted blocks before new ones
    // land on them.
    if (_selectedSlot) Deselect();
    HideHint();
    // The dealt blocks can cover the ones a recorded move would take back.
    _history.Clear();
    // A slot with less room takes fewer: asked for 3 with 1 place free, it gets 1.
    for (Slot* slot : Slots()) slot->AddRandomBlocks(_blockCount);
    onNews.Raise({BoardNews::Kind::Dealt});

    GameController* game = GameController::Instance();
    Tutorial* tutorial = Tutorial::Instance();
    if (!game || !tutorial || game->GetGameData().HasTutorialShown ||
        tutorial->TutorialIndex != Tutorial::kTapAddBlocks)
        return;
    tutorial->Hide();
    // Pressing the button at the last step completes the tutorial; from here on the checks in
    // SelectSlot and WaitAndShowFirstTutorial leave it out.
    game->GetGameData().HasTutorialShown = true;
}

void SlotController::OnWin() {
    // The game recorded a loss, and the lose screen is up: the player sees that outcome, not a win.
    if (_isLost) {
        if (game::VoxelModel* model = _voxelModel.Get()) model->CancelCelebration();
        return;
    }
    // Set at once, so taps, undo and hints are off during the 5 s until Win reports the level
    // complete.
    _isFinished = true;
    HideHint();
    _history.Clear();
    if (auto* camera = CameraController::Instance()) camera->SetCameraStatus(CameraStatus::Camera2, 0);
    CallLater(&SlotController::Win, kWinDelay);
    if (engine::SceneObject* mesh = _mesh.Get()) {
        engine::Transform& board = mesh->transform();
        engine::Tweens::MoveZ(board, board.position().z - kBoardSlide, kBoardSlideDuration)
            .WithEase(engine::Ease::Linear);
    }
    if (auto* haptics = Haptics()) haptics->VibrateSuccess();
}

bool SlotController::CanUndo() const {
    return !_isFinished && !_isInputRestricted && !_history.Empty();
}

// Moves come back newest first, so the source has its places free again when its blocks return.
// The target must let go before the source takes them, or the blocks would be in two stacks.
bool SlotController::Undo() {
    if (!CanUndo()) return false;
    const MoveHistory::Move move = _history.Pop();
    Slot* source = move.source.Get();
    Slot* target = move.target.Get();
    std::vector<Block*> blocks;
    for (const auto& block : move.blocks) blocks.push_back(block.Get());
    HideHint();
    // Lowers a lifted run first, since it may be the very run that is about to hop back.
    if (_selectedSlot) Deselect();
    if (!source || !target || !target->ReleaseTopBlocks(blocks)) {
        // The board no longer matches what was recorded; nothing older can be taken back either.
        _history.Clear();
        return false;
    }
    source->TakeBlocksFrom(*target, blocks);
    RestrictInput();
    _lastMoveTime = engine::Time::timeAsDouble();
    if (auto* haptics = Haptics()) haptics->VibrateRigid();
    onDrop.Raise();
    // From and to are swapped against the original move: the blocks leave its target for its
    // source.
    onNews.Raise({BoardNews::Kind::TookBack, IndexOf(*target), IndexOf(*source), static_cast<int>(blocks.size())});
    return true;
}

// While a tutorial step is up the hand belongs to it, so no hint is offered. An index below
// kTapFirstSlot means no step is showing yet, and without a GameController there is no tutorial
// record to wait for.
bool SlotController::CanHint() const {
    if (_isFinished || _isInputRestricted) return false;
    const GameController* game = GameController::Instance();
    const Tutorial* tutorial = Tutorial::Instance();
    if (!tutorial) return false;
    return !game || game->GetGameData().HasTutorialShown || tutorial->TutorialIndex < Tutorial::kTapFirstSlot;
}

bool SlotController::ShowHint() {
    if (!CanHint()) return false;
    // With nothing in hand, the hint can be followed from its first tap, on the source.
    if (_selectedSlot) Deselect();
    Tutorial* tutorial = Tutorial::Instance();
    const std::vector<Slot*> slots = Slots();
    const Decision move = ChooseMove(ReadBoard(*this));
    if (move.addBlocks) {
        engine::Button* button = _addBlockButton.Get();
        if (!button) return false;
        const engine::Vector3 at = button->transform().position();
        tutorial->ShowAtUI({at.x, at.y});
        // An engaged _hint, even without slots, is what lets HideHint take the hand away from the
        // button.
        _hint = Hint{};
        return true;
    }
    const Slot& from = *slots[static_cast<std::size_t>(move.source)];
    const Slot& to = *slots[static_cast<std::size_t>(move.target)];
    tutorial->Show(from.transform().position() + kTutorialOffset, to.transform().position() + kTutorialOffset);
    _hint = Hint{move.source, move.target};
    return true;
}

void SlotController::HideHint() {
    // With no hint on show the hand may be a tutorial step's, and that must stay.
    if (!_hint) return;
    _hint.reset();
    if (Tutorial* tutorial = Tutorial::Instance()) tutorial->Hide();
}

// Counts from the level's start, the last accepted move or the last undo. Picking up, a refused
// tap and a deal do not restart it.
double SlotController::IdleSeconds() const {
    return engine::Time::timeAsDouble() - _lastMoveTime;
}

// Updates the blocks already on the board when the preference changes; blocks dealt later read it
// as they are created.
void SlotController::ApplySymbols() {
    const PreferencesController* preferences = PreferencesController::Instance();
    const bool shown = preferences && preferences->symbols();
    for (Slot* slot : Slots()) slot->ShowSymbols(shown);
}

void SlotController::Win() {
    if (auto* game = GameController::Instance()) game->CompleteGame();
}

engine::Routine SlotController::WaitAndShowFirstTutorial() {
    // Slots that start in this frame get to register and deal first; before that there may be no
    // tops to compare.
    co_await engine::EndOfFrame{};
    const GameController* game = GameController::Instance();
    Tutorial* tutorial = Tutorial::Instance();
    if (!game || !tutorial || game->GetGameData().HasTutorialShown ||
        tutorial->TutorialIndex != Tutorial::kNoStep)
        co_return;
    // Points at the first slot that has a partner. If none has, the index stays at kNoStep and a
    // later board can begin the tutorial.
    for (Slot* slot : Slots()) {
        if (Slot* partner = GetPair(*slot)) {
            // Kept for ShowSecondTutorial, which runs on a later tap when the tops may have
            // changed.
            _pairSlotForTutorial = partner;
            tutorial->Tap(slot->transform().position() + kTutorialOffset);
            tutorial->TutorialIndex = Tutorial::kTapFirstSlot;
            co_return;
        }
    }
}

// Takes the first other slot, in registration order, whose top colour matches; empty slots have no
// top and drop out.
Slot* SlotController::GetPair(const Slot& slot) const {
    const Block* top = slot.TopBlock();
    if (!top) return nullptr;
    for (Slot* other : Slots()) {
        if (other == &slot) continue;
        if (const Block* otherTop = other->TopBlock(); otherTop && SameColor(top->Color(), otherTop->Color()))
            return other;
    }
    return nullptr;
}

void SlotController::ShowSecondTutorial() {
    Tutorial* tutorial = Tutorial::Instance();
    Slot* partner = _pairSlotForTutorial.Get();
    // Without a partner the index stays as it is, so the next slot tap tries this step again.
    if (!tutorial || !partner) return;
    tutorial->Tap(partner->transform().position() + kTutorialOffset);
    tutorial->TutorialIndex = Tutorial::kTapPairSlot;
}

void SlotController::ShowThirdTutorial() {
    Tutorial* tutorial = Tutorial::Instance();
    engine::Button* button = _addBlockButton.Get();
    if (!tutorial || !button) return;
    const engine::Vector3 at = button->transform().position();
    tutorial->ShowAtUI({at.x, at.y});
    // Slot taps no longer advance the tutorial from here; AddBlock ends it.
    tutorial->TutorialIndex = Tutorial::kTapAddBlocks;
}

}  // namespace game
