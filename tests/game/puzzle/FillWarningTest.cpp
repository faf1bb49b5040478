/*
 * Checks when the warning before a deal holds: when the next deal would leave no free place in any
 * slot. A table of boards covers the rule, and two further tests cover how the warning ends, by a
 * clear or by the loss itself.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/puzzle/SlotController.h"
#include "game/ui/FillWarning.h"

namespace {

using board_tests::kBlue;
using board_tests::kRed;

struct Case {
    const char* what;
    board_tests::BoardSpec board;
    bool holds;
};

// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class FillWarningTest : public board_tests::BoardFixture, public testing::WithParamInterface<Case> {};

TEST_P(FillWarningTest, ItHoldsExactlyWhenOneMoreDealWouldFillEveryFreePlace) {
    StartBoard(GetParam().board);
    EXPECT_EQ(game::FillWarning::Holds(), GetParam().holds) << GetParam().what;
}

// The deal may mix these two colours in any way. No slot here that uses them is dealt full, so the
// mix cannot start a clear and the results rest on counts alone.
const std::vector<std::string> kTwo = {kRed, kBlue};

// The warning needs free places <= blocks a deal in all slots. Free places 2, 2 and 1 against a
// deal of 2 hold; 1 and 2 against a deal of 1 do not.
INSTANTIATE_TEST_SUITE_P(
    Boards, FillWarningTest,
    testing::Values(Case{"one place free in every slot, one block a deal", {{{4, 3, kTwo}, {4, 3, kTwo}}, 8, 1}, true},
                    Case{"one slot has two places free", {{{4, 3, kTwo}, {4, 2, kTwo}}, 8, 1}, false},
                    Case{"two a deal cover two free places", {{{4, 2, kTwo}, {4, 2, kTwo}, {5, 4, kTwo}}, 8, 2}, true},
                    Case{"a deal of nothing fills nothing", {{{4, 3, kTwo}, {4, 3, kTwo}}, 8, 0}, false},
                    Case{"an empty slot is far from full", {{{4, 3, kTwo}, {4, 0}}, 8, 1}, false},
                    // Dealt full of one colour, the first slot is full until its clear 0.3 s later.
                    Case{"a slot waiting for its clear counts as full", {{{4, 4, {kRed}}, {4, 3, kTwo}}, 100, 1}, true}));

using FillWarningEndTest = board_tests::BoardFixture;

TEST_F(FillWarningEndTest, TheClearOfAFullSlotEndsIt) {
    StartBoard({{{4, 4, {kRed}}, {4, 3, kTwo}}, 100, 1});
    ASSERT_TRUE(game::FillWarning::Holds());
    // Past the clear at 0.3 s the slots have 4 and 1 places free, and a deal of one block no
    // longer fills the first.
    StepSeconds(0.4);
    EXPECT_FALSE(game::FillWarning::Holds()) << "the clear emptied the slot";
}

TEST_F(FillWarningEndTest, ThePressStillDealsAndLosesAndTheLostLevelShowsNoWarning) {
    StartBoard({{{4, 3, kTwo}, {4, 3, kTwo}}, 100, 1});
    ASSERT_TRUE(game::FillWarning::Holds());
    ClickAddBlock();
    EXPECT_TRUE(Controller().IsFinished()) << "the warning changes no rule";
    EXPECT_FALSE(game::FillWarning::Holds());
}

}  // namespace
