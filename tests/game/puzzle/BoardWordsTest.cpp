/*
 * Plays whole boards through taps and button clicks and compares the exact sentences meant for a
 * screen reader. Two views are checked: slot labels, which describe the board as it stands when
 * asked, and news, which reading uses up. The order of the News calls therefore matters, since an
 * expectation covers just what was said after the previous look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "game/core/GameController.h"
#include "game/puzzle/BlockPalette.h"
#include "game/puzzle/SlotController.h"
#include "game/ui/Announcer.h"
#include "game/ui/PreferencesController.h"
#include "game/ui/ScreenMirror.h"

namespace {

using board_tests::kBlue;
using board_tests::kGreen;
using board_tests::kRed;
using Lines = std::vector<std::string>;

// The board as the screen reader has it: the slots' labels and what has been said since the last look.
class BoardWordsTest : public board_tests::BoardFixture {
protected:
    Lines Labels() const {
        Lines labels;
        for (const auto& slot : game::ScreenMirror::Describe().slots) labels.push_back(slot.label);
        return labels;
    }
    Lines News() const { return game::Announcer::Instance()->TakeNews(); }
};

// The fixture's colours are near the palette's, not on it: each is named after the nearest.
TEST_F(BoardWordsTest, LabelsAndNewsFollowEveryTapInBoardOrder) {
    StartBoard({{{4, 2, {kRed}}, {4, 1, {kBlue}}, {4, 0, {kGreen}}}});
    EXPECT_EQ(News(), Lines{"Level 1: 3 slots of 4 places"});
    EXPECT_EQ(Labels(), (Lines{"Slot 1: red, red on top, 2 places free", "Slot 2: blue on top, 3 places free",
                               "Slot 3: empty, 4 places free"}));

    TapSlot(1);
    EXPECT_EQ(Labels()[1], "Slot 2: blue on top, 3 places free, selected");
    TapSlot(0);
    EXPECT_EQ(News(), (Lines{"Slot 2: 1 blue lifted", "1 blue can't go on red in Slot 1"}));
    // The refusal dropped the selection, so this tap lifts the red run afresh and the next one, on
    // the same slot, puts it down.
    TapSlot(0);
    TapSlot(0);
    EXPECT_EQ(News(), (Lines{"Slot 1: 2 red lifted", "Slot 1: put down"}));

    StepSeconds(0.4);
    TapSlot(0);
    TapSlot(2);
    EXPECT_EQ(News(), (Lines{"Slot 1: 2 red lifted", "2 red from Slot 1 onto Slot 3"}));
    EXPECT_EQ(Labels(), (Lines{"Slot 1: empty, 4 places free", "Slot 2: blue on top, 3 places free",
                               "Slot 3: red, red on top, 2 places free"}));

    // With symbols on, a block is its colour and its symbol: its colour's place in its slot's palette.
    game::PreferencesController::Instance()->SetSymbols(true);
    EXPECT_EQ(Labels()[2], "Slot 3: red circle, red circle on top, 2 places free");
    // Off again, because the lines expected below use plain colour names.
    game::PreferencesController::Instance()->SetSymbols(false);

    // Enough for one undo at 20 and one hint at 30, so the result does not hang on how many free
    // uses are left.
    game::GameController::Instance()->AddMoney(100);
    StepSeconds(0.4);
    Click(UndoButton());
    EXPECT_EQ(News(), Lines{"Undone: 2 red from Slot 3 back onto Slot 1"});

    StepSeconds(0.4);
    // The undo restored two red, one blue and an empty slot. No tops match and a one-colour slot
    // is not moved onto an empty one, which leaves the deal.
    Click(HintButton());
    EXPECT_EQ(News(), Lines{"Hint: press Add Blocks"}) << "the move chooser's choice on this board";
}

TEST_F(BoardWordsTest, AClearSaysWhatItPaidAndADealSaysWhatCame) {
    StartBoard({{{2, 1, {std::string(game::kRed.hex)}}, {2, 1, {std::string(game::kRed.hex)}}, {2, 0, {kBlue}}},
                /*voxels=*/8});
    // Drops the level's opening line so that the next look starts with the first tap.
    News();
    TapSlot(0);
    TapSlot(1);
    // Outlasts the 0.3 s before a clear. Capacity 2 times the default multiplier 1 then pays 2 of
    // the 8 voxels.
    StepSeconds(0.5);
    EXPECT_EQ(News(), (Lines{"Slot 1: 1 red lifted", "1 red from Slot 1 onto Slot 2",
                             "Slot 2 cleared: 2 red. The model gets 2 voxels, 2 of 8"}));
    // One block a slot from one-colour palettes, so the random deal has a single possible outcome.
    ClickAddBlock();
    EXPECT_EQ(News(), Lines{"New blocks: red on Slot 1, red on Slot 2, blue on Slot 3"});
}

TEST_F(BoardWordsTest, ThePaidModelIsSaidAndTheBoardLeavesTheMirror) {
    StartBoard({{{2, 1, {kRed}}, {2, 1, {kRed}}}, /*voxels=*/2});
    News();
    TapSlot(0);
    TapSlot(1);
    StepSeconds(0.5);
    const Lines news = News();
    // Calling back() on an empty list is undefined, so the test has to stop here if nothing was
    // said.
    ASSERT_FALSE(news.empty());
    EXPECT_EQ(news.back(), "The model is finished!");
    EXPECT_EQ(Labels(), Lines{}) << "a finished board has no slots to tap";
}

}  // namespace
