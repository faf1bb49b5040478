/*
 * Runs the undo and hint buttons: a press finds the current board, checks that the action is
 * possible and affordable, carries it out and then takes the money. Prices depend on how many
 * undos and hints this board has used, and those counters start again when Board notices a
 * different board. Every update refreshes the buttons and price labels from the same cost methods
 * that the presses use.
 */
#include "game/ui/AssistController.h"

#include <algorithm>
#include <string>

#include "game/core/GameController.h"
#include "game/levels/LevelController.h"
#include "game/puzzle/SlotController.h"
#include "game/ui/FreeUndoUpgrade.h"
#include "game/ui/UpgradeController.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {
namespace {
void ShowPrice(engine::Text& label, int cost) {
    if (cost > 0)
        label.SetKey("price", {{"price", std::to_string(cost)}});
    else
        label.SetKey("hud.free");
}
}  // namespace

void AssistController::OnStart() {
    if (engine::Button* button = _undoButton.Get()) button->onClick.AddListener(this, &AssistController::Undo);
    if (engine::Button* button = _hintButton.Get()) button->onClick.AddListener(this, &AssistController::Hint);
    if (UpgradeController* upgrades = UpgradeController::Request()) {
        // Both events lead to the same reader, so the tier is picked up when upgrades are first
        // announced and again after a purchase.
        upgrades->OnUpgradeInitialization.AddListener(this, &AssistController::ReadFreeUndoUpgrade);
        upgrades->OnUpgrade.AddListener(this, &AssistController::ReadFreeUndoUpgrade);
    }
}

void AssistController::OnUpdate() {
    Refresh(Board());
}

SlotController* AssistController::Board() {
    const LevelController* levels = LevelController::Instance();
    engine::SceneObject* level = levels ? levels->CurrentLevelObject() : nullptr;
    SlotController* board = level ? level->FindInChildren<SlotController>() : nullptr;
    // A restarted level brings a new board object, so it gets its free undo and free hint again.
    if (board != _board.Get()) {
        _board = engine::ComponentHandle<SlotController>(board);
        _undosUsed = 0;
        _hintsUsed = 0;
    }
    return board;
}

int AssistController::FreeUndosLeft() const {
    // One undo is free and the upgrade adds more: with 2 from the upgrade and 1 used, 2 are left.
    // Paid undos are counted as well, so the difference can fall below zero and is held at 0.
    return std::max(0, 1 + _upgradeFreeUndos - _undosUsed);
}

int AssistController::UndoCost() const {
    return FreeUndosLeft() > 0 || !prices ? 0 : std::max(0, prices->undoPrice);
}

int AssistController::HintCost() const {
    // Reads the remembered board without looking for the current one, so Board must have run
    // first, as it does in OnUpdate and both presses.
    const SlotController* board = _board.Get();
    const bool idle = board && board->IdleSeconds() >= kIdleForFreeHint;
    // The first hint on a board is free, as is one after a long enough idle spell; without a price
    // list it costs nothing.
    return _hintsUsed == 0 || idle || !prices ? 0 : std::max(0, prices->hintPrice);
}

engine::Button* AssistController::UndoButton() const {
    return _undoButton.Get();
}

engine::Button* AssistController::HintButton() const {
    return _hintButton.Get();
}

bool AssistController::CanAfford(int cost) const {
    // Tested first, so free help works even when there is no game controller.
    if (cost <= 0) return true;
    const GameController* game = GameController::Instance();
    return game && game->GetGameData().money >= cost;
}

bool AssistController::Pay(int cost) const {
    if (cost <= 0) return true;
    GameController* game = GameController::Instance();
    return game && game->SpendMoney(cost);
}

void AssistController::Undo() {
    SlotController* board = Board();
    if (!board || !board->CanUndo()) return;
    // Fixed before the counter goes up: on the last free undo the cost is 0, but asked afterwards
    // it would be the full price.
    const int cost = UndoCost();
    if (!CanAfford(cost)) return;
    if (!board->Undo()) return;
    // Charged only once the board has accepted, so a refused undo costs nothing and uses up no
    // free one.
    Pay(cost);
    ++_undosUsed;
    Refresh(board);
}

void AssistController::Hint() {
    SlotController* board = Board();
    // A hint already on show blocks the press, so the player does not pay twice for the same move.
    if (!board || board->ShownHint() || !board->CanHint()) return;
    const int cost = HintCost();
    if (!CanAfford(cost)) return;
    if (!board->ShowHint()) return;
    Pay(cost);
    ++_hintsUsed;
    Refresh(board);
}

void AssistController::ReadFreeUndoUpgrade() {
    const UpgradeController* upgrades = UpgradeController::Instance();
    // When no such upgrade has been announced, the earlier value stays.
    if (const auto* upgrade = upgrades ? upgrades->Announced<FreeUndoUpgrade>() : nullptr)
        _upgradeFreeUndos = std::max(0, upgrade->CurrentTier().Value);
}

void AssistController::Refresh(SlotController* board) {
    const bool playing = board && !board->IsFinished();
    const int undoCost = UndoCost();
    const int hintCost = HintCost();
    // Lit by the number of steps, not by CanUndo, so the button does not flicker while blocks
    // move; a press in that time is turned away in Undo.
    if (engine::Button* button = _undoButton.Get())
        button->interactable = playing && board->UndoSteps() > 0 && CanAfford(undoCost);
    if (engine::Button* button = _hintButton.Get()) button->interactable = playing && CanAfford(hintCost);
    if (engine::Text* label = _undoPrice.Get()) ShowPrice(*label, undoCost);
    if (engine::Text* label = _hintPrice.Get()) ShowPrice(*label, hintCost);
}

}  // namespace game
