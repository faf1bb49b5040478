/*
 * Tests the move chooser on plain board states, without a scene. Boards are written as strings,
 * turned into slot states and handed to ChooseMove, which answers with a source and target slot or
 * with the add-block button. The table sets out its rules and their order of preference; the last
 * test adds a list of moves to leave out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/puzzle/MoveChooser.h"

namespace {

// A board written as one string per slot, bottom block first, one letter a colour: {"RRB", "", "B"}.
std::vector<game::SlotState> Board(const std::vector<std::string>& slots, int capacity = 4) {
    std::vector<game::SlotState> board;
    for (const std::string& slot : slots) {
        game::SlotState state;
        state.capacity = capacity;
        // The letter sets one channel to 1, so "RB" becomes a red block with a blue one on top.
        // Other letters would come out black.
        for (char c : slot)
            state.blocks.push_back(
                {c == 'R' ? 1.0f : 0.0f, c == 'G' ? 1.0f : 0.0f, c == 'B' ? 1.0f : 0.0f, 1});
        board.push_back(state);
    }
    return board;
}

struct Case {
    const char* what;
    std::vector<std::string> slots;
    bool addBlocks;
    int source;
    int target;
};

class MoveChooserTest : public ::testing::TestWithParam<Case> {};

TEST_P(MoveChooserTest, ChoosesTheFirstRuleThatApplies) {
    const Case& c = GetParam();
    const game::Decision decision = game::ChooseMove(Board(c.slots));
    EXPECT_EQ(decision.addBlocks, c.addBlocks) << c.what;
    // With add-block chosen the two slot indices are not checked; the -1 entries in the table are
    // fillers.
    if (!c.addBlocks) {
        EXPECT_EQ(decision.source, c.source) << c.what;
        EXPECT_EQ(decision.target, c.target) << c.what;
    }
}

// In "BRRR" and "GR" the second slot has two free places, so two of the three reds could go and
// make a run of 3, no longer than before. The other way round the target is full. Hence add-block.
INSTANTIATE_TEST_SUITE_P(
    Boards, MoveChooserTest,
    ::testing::Values(
        Case{"a move that fills a slot with one colour beats a longer extension",
             {"GRR", "BBGG", "R", "RR"},
             false,
             0,
             3},
        Case{"the top run onto the longest matching run", {"BR", "GRR", "BBG"}, false, 0, 1},
        Case{"a run that would not grow longer than it was stays put", {"BRRR", "GR"}, true, -1, -1},
        Case{"a run covering other blocks goes onto an empty slot", {"GR", "", "B"}, false, 0, 1},
        Case{"a slot of one colour is not moved onto an empty one", {"RR", "", "BG"}, false, 2, 1},
        Case{"a full slot of one colour waits for its clear", {"RRRR", "R"}, true, -1, -1},
        Case{"no matching top and no empty slot: press add-block", {"RG", "GB", "BR"}, true, -1, -1},
        Case{"an empty board: press add-block", {"", "", ""}, true, -1, -1}));

}  // namespace

namespace {

TEST(MoveChooserAvoidTest, AMoveTakenBackIsLeftOutAndTheNextBestIsChosen) {
    const auto board = Board({"BR", "GRR", "BBG", ""});
    const game::Decision first = game::ChooseMove(board);
    const game::Decision second = game::ChooseMove(board, {first});
    EXPECT_FALSE(second.addBlocks);
    EXPECT_FALSE(second.source == first.source && second.target == first.target);
    // These two slots allow one move each way, and both are in the list to avoid. The fields are
    // addBlocks, source, target.
    EXPECT_TRUE(game::ChooseMove(Board({"BR", "GR"}), {{false, 0, 1}, {false, 1, 0}}).addBlocks)
        << "nothing left but the add-block button";
}

}  // namespace
