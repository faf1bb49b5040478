/*
 * Copies the live slots into plain colour lists and answers questions about the run on top of
 * each, so that moves can be weighed on values alone.
 */
#include "app/bot/BoardState.h"

#include <algorithm>

#include "game/puzzle/Block.h"
#include "game/puzzle/SameColor.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"

namespace bot {

int SlotState::topRun() const {
    int run = 0;
    for (auto it = blocks.rbegin(); it != blocks.rend() && game::SameColor(*it, blocks.back()); ++it) ++run;
    return run;
}

bool SlotState::isPure() const {
    return !blocks.empty() && topRun() == static_cast<int>(blocks.size());
}

std::vector<SlotState> ReadBoard(const game::SlotController& controller) {
    std::vector<SlotState> board;
    for (const game::Slot* slot : controller.Slots()) {
        SlotState state;
        // A null slot still yields an entry, empty and without places, so indices here match those
        // of Slots().
        state.capacity = slot ? slot->MaxBlockCount() : 0;
        if (slot) {
            for (const game::Block* block : slot->Blocks()) {
                if (block) state.blocks.push_back(block->Color());
            }
        }
        board.push_back(std::move(state));
    }
    return board;
}

}  // namespace bot
