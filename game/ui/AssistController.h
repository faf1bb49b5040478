#pragma once

#include "game/ui/AssistPrices.h"
#include "platform/engine/AssetRef.h"
#include "platform/engine/Handles.h"
#include "platform/engine/Singleton.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class SlotController;

// The HUD's undo and hint buttons: what each press costs, charging it, and handing the press to the
// current board. In each level the first undo is free, and as many more as the Free Undo upgrade gives;
// the first hint is free, and so is any hint after 30 s without a move. The buttons are dimmed while
// there is nothing to take back or the player cannot pay.
class AssistController : public engine::Singleton<AssistController> {
public:
    static constexpr double kIdleForFreeHint = 30.0;

    template <class V>
    void Fields(V& v) {
        v("_undoButton", _undoButton);
        v("_undoPrice", _undoPrice);
        v("_hintButton", _hintButton);
        v("_hintPrice", _hintPrice);
        v("prices", prices);
    }

    engine::AssetRef<AssistPrices> prices;

    void OnStart() override;
    void OnUpdate() override;

    void Undo();
    void Hint();

    // The price of the next undo or hint on the current board, 0 when it is free.
    int UndoCost() const;
    int HintCost() const;
    // Undos of this level that cost nothing.
    int FreeUndosLeft() const;
    engine::Button* UndoButton() const;
    engine::Button* HintButton() const;

private:
    // The current level's board; a new board starts the level's counts again.
    SlotController* Board();
    // Whether the player has the money for a press that costs `cost`; a free one always goes through.
    bool CanAfford(int cost) const;
    bool Pay(int cost) const;
    void ReadFreeUndoUpgrade();
    void Refresh(SlotController* board);

    engine::ComponentHandle<engine::Button> _undoButton;
    engine::ComponentHandle<engine::Text> _undoPrice;
    engine::ComponentHandle<engine::Button> _hintButton;
    engine::ComponentHandle<engine::Text> _hintPrice;

    engine::ComponentHandle<SlotController> _board;
    int _undosUsed = 0;
    int _hintsUsed = 0;
    int _upgradeFreeUndos = 0;
};

}  // namespace game
