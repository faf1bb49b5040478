/*
 * Keeps the newest moves in a deque: Push adds at the back, then drops the front beyond kCapacity.
 */
#include "game/puzzle/MoveHistory.h"

#include <utility>

namespace game {

void MoveHistory::Push(Move move) {
    _moves.push_back(std::move(move));
    if (_moves.size() > kCapacity) _moves.pop_front();
}

MoveHistory::Move MoveHistory::Pop() {
    Move move = std::move(_moves.back());
    _moves.pop_back();
    return move;
}

}  // namespace game
