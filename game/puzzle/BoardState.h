#pragma once

#include <vector>

#include "platform/engine/Color.h"

namespace game {

class SlotController;

// One slot as the move chooser sees it: its blocks' colours, bottom first, and its number of places.
struct SlotState {
    std::vector<engine::Color> blocks;
    int capacity = 0;

    int freePlaces() const { return capacity - static_cast<int>(blocks.size()); }
    // The length of the run of the top block's colour (0 when empty).
    int topRun() const;
    // Every block has the top block's colour (false when empty).
    bool isPure() const;
    // Full of one colour: its clear is due, so it takes no part in a move.
    bool isClearing() const { return freePlaces() == 0 && isPure(); }
};

// The board in the controller's registry order.
std::vector<SlotState> ReadBoard(const SlotController& controller);

// One more press of the add-block button, dealing `blocksPerDeal` into every slot, would leave no free
// place and so lose the level: every slot has at most that many free places (a slot waiting for its
// clear is full).
bool NextDealFillsBoard(const std::vector<SlotState>& board, int blocksPerDeal);

}  // namespace game
