/*
 * Copies the live board into plain colours and capacities, so that moves and deals can be judged
 * without touching slots or blocks.
 */
#include "game/puzzle/BoardState.h"

#include <algorithm>

#include "game/puzzle/Block.h"
#include "game/puzzle/SameColor.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"

namespace game {

int SlotState::topRun() const {
    int run = 0;
    // Red, blue, blue gives 2. On an empty slot the loop ends before blocks.back() is evaluated.
    for (auto it = blocks.rbegin(); it != blocks.rend() && SameColor(*it, blocks.back()); ++it) ++run;
    return run;
}

bool SlotState::isPure() const {
    return !blocks.empty() && topRun() == static_cast<int>(blocks.size());
}

std::vector<SlotState> ReadBoard(const SlotController& controller) {
    std::vector<SlotState> board;
    for (const Slot* slot : controller.Slots()) {
        SlotState state;
        // A missing slot still gets an entry, with no places and no blocks, so positions keep
        // matching the registry order.
        state.capacity = slot ? slot->MaxBlockCount() : 0;
        if (slot) {
            for (const Block* block : slot->Blocks()) {
                if (block) state.blocks.push_back(block->Color());
            }
        }
        board.push_back(std::move(state));
    }
    return board;
}

bool NextDealFillsBoard(const std::vector<SlotState>& board, int blocksPerDeal) {
    if (blocksPerDeal <= 0 || board.empty()) return false;
    // Free places of 3 and 2 with a deal of 3 give true; a slot with 4 makes it false.
    return std::all_of(board.begin(), board.end(),
                       [blocksPerDeal](const SlotState& slot) { return slot.freePlaces() <= blocksPerDeal; });
}

}  // namespace game
