/*
 * Checks the board each frame and touches the panel and button only when the answer changes.
 */
#include "game/ui/FillWarning.h"

#include "game/puzzle/BoardState.h"
#include "game/puzzle/CurrentBoard.h"
#include "game/puzzle/SlotController.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

namespace game {

void FillWarning::OnStart() {
    // The button's own colour is kept before any warning tints it, so Show(false) can restore it.
    if (const engine::Image* image = _addBlockImage.Get()) _normalColor = image->color;
    // Matches _shown starting as false; otherwise a panel enabled in the scene would stay up until
    // a warning came and went.
    if (engine::SceneObject* panel = _panel.Get()) panel->SetEnabled(false);
}

bool FillWarning::Holds() {
    const SlotController* board = CurrentBoard();
    return board && !board->IsFinished() && NextDealFillsBoard(ReadBoard(*board), board->BlocksPerDeal());
}

// After the frame's clears, deals and moves, so the warning shows in the frame the board changed.
void FillWarning::OnAfterUpdate() {
    if (const bool holds = Holds(); holds != _shown) Show(holds);
}

void FillWarning::Show(bool shown) {
    _shown = shown;
    if (engine::SceneObject* panel = _panel.Get()) panel->SetEnabled(shown);
    if (engine::Image* image = _addBlockImage.Get()) image->color = shown ? _warningColor : _normalColor;
}

}  // namespace game
