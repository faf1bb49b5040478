/*
 * Tries every ordered pair of different slots, skips the pairs in avoid and keeps the candidate
 * with the highest rule, then the highest score. Judge grades one pair and answers rule 0 when the
 * pair fits no rule. Add-block is the answer when no pair earns a rule.
 */
#include "game/puzzle/MoveChooser.h"

#include <algorithm>

#include "game/puzzle/SameColor.h"

namespace game {
namespace {

struct Candidate {
    int rule = 0;   // higher first
    int score = 0;  // then higher first; then the first pair in registry order
    Decision decision;
};

Candidate Judge(const SlotState& source, const SlotState& target, int s, int t) {
    Candidate none;
    if (source.blocks.empty() || source.isClearing() || target.isClearing()) return none;
    const bool onEmpty = target.blocks.empty();
    if (!onEmpty && !SameColor(source.blocks.back(), target.blocks.back())) return none;
    const int run = source.topRun();
    const int moved = std::min(run, target.freePlaces());
    if (moved == 0) return none;
    const Decision move{false, s, t};
    if (moved == target.freePlaces() && (onEmpty || target.isPure())) return {3, moved, move};
    if (!onEmpty) {
        // Fails when just part of a longer run fits: a run of 3 onto a mixed target with a top run
        // of 1 and 1 free place grows it to 2, not above 3, and would split the run.
        const int grown = target.topRun() + moved;
        if (grown <= run) return none;
        // A target of one colour is on its way to a clear; a source left empty frees a slot.
        const int score = (target.isPure() ? 100 : 0) + 10 * grown +
                          (moved == static_cast<int>(source.blocks.size()) ? 5 : 0);
        return {2, score, move};
    }
    if (source.isPure()) return none;
    return {1, moved, move};
}

}  // namespace

Decision ChooseMove(const std::vector<SlotState>& board, const std::vector<Decision>& avoid) {
    Candidate best;
    const int count = static_cast<int>(board.size());
    for (int s = 0; s < count; ++s) {
        for (int t = 0; t < count; ++t) {
            if (s == t || std::any_of(avoid.begin(), avoid.end(), [&](const Decision& d) {
                    return d.source == s && d.target == t;
                }))
                continue;
            const Candidate c =
                Judge(board[static_cast<std::size_t>(s)], board[static_cast<std::size_t>(t)], s, t);
            // Strictly greater, so on a tie the earlier pair stays.
            if (c.rule > best.rule || (c.rule == best.rule && c.rule > 0 && c.score > best.score)) best = c;
        }
    }
    return best.rule > 0 ? best.decision : Decision{};
}

}  // namespace game
