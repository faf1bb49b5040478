/*
 * Checks the add-block button: the deal it triggers in each slot, its effect on a selection, and
 * its listeners over many level restarts. Boards are built through the fixture and the button is
 * clicked through the event system, which takes two frames. Longer waits let the drop-in and the
 * lowering animations finish before positions are read.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/core/GameController.h"
#include "game/puzzle/Block.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/ui/UIController.h"
#include "platform/ui/Button.h"

namespace {

using board_tests::kBlue;
using board_tests::kGreen;
using board_tests::kRed;
using engine::HapticPreset;

class AddBlockTest : public board_tests::BoardFixture {};

TEST_F(AddBlockTest, EachSlotGetsItsDealUpToItsFreePlacesWithTheDropIn) {
    // The last two numbers are 8 voxels and a deal of 2 blocks per slot, so the first slot goes
    // from 1 to 3 and the last from 2 to its limit of 3.
    StartBoard({{{4, 1, {kRed}}, {4, 0, {kBlue}}, {3, 2, {kGreen, kBlue}}}, 8, 2});
    ClickAddBlock();
    EXPECT_EQ(ColorsOf(0), (std::vector<std::string>{kRed, kRed, kRed}));
    EXPECT_EQ(ColorsOf(1), (std::vector<std::string>{kBlue, kBlue}));
    EXPECT_EQ(SlotAt(2).BlockCount(), 3) << "two blocks asked for, one place free";
    EXPECT_EQ(TakeHaptics(), std::vector{HapticPreset::Selection})
        << "the button's own haptic, after the deal";

    // The drop-in ends with every new block resting at its place, its normal shape and half a turn on.
    StepSeconds(0.7);
    const game::Slot& slot = SlotAt(0);
    for (int i = 0; i < 3; ++i) {
        const game::Block& block = *slot.Blocks()[static_cast<std::size_t>(i)];
        // Blocks lie along z at the fixture's spacing of 1, so the index is also the distance.
        const engine::Vector3 place =
            slot.transform().position() + engine::Vector3(0, 0, static_cast<float>(i));
        EXPECT_LT(engine::Vector3::Distance(block.transform().position(), place), 1e-4f) << "block " << i;
        EXPECT_NEAR(block.transform().localScale().y, 1, 1e-4f);
    }
}

TEST_F(AddBlockTest, ThePressDropsTheSelectionAndIgnoresTheInputRestriction) {
    // Five places keep the first slot below full: its red blocks go from 2 to 3 to 4, so it never
    // clears itself here.
    StartBoard({{{5, 2, {kRed}}, {5, 0}, {5, 1, {kBlue}}}});
    TapSlot(2);
    TapSlot(1);
    ASSERT_TRUE(Controller().IsInputRestricted());
    ClickAddBlock();
    EXPECT_EQ(SlotAt(0).BlockCount(), 3) << "the button is not held back by the restriction";

    // Long enough for the restriction from the move to end, without which the next tap would
    // select nothing.
    StepSeconds(0.35);
    TapSlot(0);
    ASSERT_EQ(Controller().SelectedSlot(), &SlotAt(0));
    ClickAddBlock();
    EXPECT_EQ(Controller().SelectedSlot(), nullptr);
    StepSeconds(0.7);
    for (const game::Block* block : SlotAt(0).Blocks()) {
        EXPECT_NEAR(block->transform().position().y, SlotAt(0).transform().position().y, 1e-4f)
            << "the run was lowered";
    }
    StepSeconds(0.35);
    TapSlot(1);
    EXPECT_EQ(Controller().SelectedSlot(), &SlotAt(1)) << "the next tap starts a new selection";
}

TEST_F(AddBlockTest, EachLevelTakesItsListenersOffTheButtonWhenItIsDestroyed) {
    StartBoard({{{4, 1, {kRed}}, {4, 1, {kBlue}}}});
    engine::Button& button = *game::UIController::Instance()->AddBlockButton.Get();
    const std::size_t listeners = button.onClick.listenerCount();
    // Two frames per restart let the new level build and start its slots. A listener left behind
    // each time would add up to a hundred extra ones.
    for (int i = 0; i < 100; ++i) {
        game::GameController::Instance()->RestartLevel();
        Step(2);
    }
    EXPECT_EQ(button.onClick.listenerCount(), listeners);
    // Discards what the restarts may have recorded, so the last check sees this press alone.
    TakeHaptics();
    ClickAddBlock();
    EXPECT_EQ(SlotAt(0).BlockCount(), 2) << "one deal per press, from the live level only";
    EXPECT_EQ(TakeHaptics(), std::vector{HapticPreset::Selection});
}

}  // namespace
