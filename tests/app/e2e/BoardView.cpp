/*
 * Rebuilds the puzzle board from a state dump and works out moves on it without the game. FindMove
 * searches the board with a caller's condition, and AfterMove computes the outcome on its own
 * copy.
 */
#include "BoardView.h"

#include <algorithm>
#include <ostream>

namespace e2e {

// Counts down from the top, which is the last block: A, B, B gives 2. An empty slot gives 0, as
// the loop ends before blocks.back() is evaluated.
int SlotView::topRun() const {
    int run = 0;
    for (auto it = blocks.rbegin(); it != blocks.rend() && *it == blocks.back(); ++it) ++run;
    return run;
}

bool SlotView::oneColourAndFull() const {
    return free() == 0 && topRun() == max;
}

std::ostream& operator<<(std::ostream& out, const SlotView& slot) {
    out << '[';
    for (const std::string& block : slot.blocks) out << block << ' ';
    return out << "| " << slot.free() << " free]";
}

Board BoardOf(const nlohmann::json& dump) {
    Board board;
    for (const auto& slot : dump.at("slots")) {
        board.push_back({slot.at("max").get<int>(), slot.at("blocks").get<std::vector<std::string>>()});
    }
    return board;
}

// Both indices must be valid. Room is not considered, so a full target of the same colour is
// accepted and AfterMove then shifts nothing.
bool Accepts(const Board& board, Move move) {
    const SlotView& from = board[static_cast<std::size_t>(move.from)];
    const SlotView& to = board[static_cast<std::size_t>(move.to)];
    if (move.from == move.to) return false;
    return to.blocks.empty() || (!from.blocks.empty() && from.blocks.back() == to.blocks.back());
}

Board AfterMove(Board board, Move move) {
    SlotView& from = board[static_cast<std::size_t>(move.from)];
    SlotView& to = board[static_cast<std::size_t>(move.to)];
    // A run of 3 onto a slot with 2 free moves 2 blocks.
    const int n = std::clamp(from.topRun(), 0, to.free());
    for (int i = 0; i < n; ++i) {
        to.blocks.push_back(from.blocks.back());
        from.blocks.pop_back();
    }
    return board;
}

std::optional<Move> FindMove(const Board& board, const std::function<bool(const Board&, Move)>& wanted) {
    const int count = static_cast<int>(board.size());
    for (int from = 0; from < count; ++from) {
        for (int to = 0; to < count; ++to) {
            if (from != to && wanted(board, {from, to})) return Move{from, to};
        }
    }
    return std::nullopt;
}

}  // namespace e2e
