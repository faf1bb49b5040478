#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "platform/engine/Handles.h"

namespace game {

class Block;
class Slot;

// The last few moves of a board, newest last, so they can be taken back one by one. It only remembers;
// the puzzle controller decides when a move may be taken back and when the history is dropped.
class MoveHistory {
public:
    static constexpr std::size_t kCapacity = 5;

    struct Move {
        engine::ComponentHandle<Slot> source;
        engine::ComponentHandle<Slot> target;
        // The blocks that landed on the target, bottom first.
        std::vector<engine::ComponentHandle<Block>> blocks;
    };

    // Keeps the newest kCapacity moves; the oldest falls out.
    void Push(Move move);
    // The newest move, taken off the history; the caller checks Empty first.
    Move Pop();
    void Clear() { _moves.clear(); }
    bool Empty() const { return _moves.empty(); }
    int Count() const { return static_cast<int>(_moves.size()); }

private:
    std::deque<Move> _moves;
};

}  // namespace game
