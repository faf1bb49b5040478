#pragma once

#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// One slot as a state dump shows it: capacity and block colours, bottom first.
struct SlotView {
    int max = 0;
    std::vector<std::string> blocks;

    int free() const { return max - static_cast<int>(blocks.size()); }
    // The run of one colour on top.
    int topRun() const;
    bool oneColourAndFull() const;
    bool operator==(const SlotView&) const = default;
};

// Failures print slots as "[#F2545BFF #3A7BFFFF | 2 free]".
std::ostream& operator<<(std::ostream& out, const SlotView& slot);

using Board = std::vector<SlotView>;

struct Move {
    int from = 0;
    int to = 0;
};

Board BoardOf(const nlohmann::json& dump);
// What the puzzle lets through: onto an empty slot, or from a slot with blocks onto the same top colour.
bool Accepts(const Board& board, Move move);
// The board after an accepted move: the top run goes over as far as the target has room.
Board AfterMove(Board board, Move move);
// The first move, in slot order, for which `wanted` holds.
std::optional<Move> FindMove(const Board& board, const std::function<bool(const Board&, Move)>& wanted);

}  // namespace e2e
