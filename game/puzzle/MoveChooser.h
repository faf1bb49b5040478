#pragma once

#include <vector>

#include "game/puzzle/BoardState.h"

namespace game {

// A good next move: move the top run of `source` onto `target`, or press the add-block button.
struct Decision {
    bool addBlocks = true;
    int source = -1;
    int target = -1;
};

// A simple strategy, shared by the bot, the level tool and the hint; first rule that applies:
//   1. finish a slot: a move that leaves its target full of one colour;
//   2. extend a run: onto a matching top, when the target's run grows longer than the source's was;
//   3. uncover: a run onto an empty slot, when blocks of another colour lie under it;
//   4. otherwise press add-block.
// Rules 2 and 3 never undo one another, so a player following it does not shuffle a run back and forth.
// Moves in `avoid` (ones a player took back) are never chosen.
Decision ChooseMove(const std::vector<SlotState>& board, const std::vector<Decision>& avoid = {});

}  // namespace game
