/*
 * Follows a slot from the moment it fills with one colour to its clear, by stepping frames and
 * noting when things change. A fill starts a wait of 0.3 s, after which the slot empties, the
 * model is paid and the blocks burst one after another. The tests cover that timing, the cues
 * raised on the way and a slot that is already full when dealt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "game/puzzle/Block.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/puzzle/VoxelModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"

namespace {

using board_tests::kBlue;
using board_tests::kRed;

class ClearTest : public board_tests::BoardFixture {
protected:
    double Now() const { return engine->clock().now(); }
};

TEST_F(ClearTest, AFullOneColourSlotBurstsTopDownThreeTenthsAfterItFilledAndPaysItsVoxels) {
    // With 100 voxels the payment of 8 cannot finish the model and end the level in the middle of
    // the test.
    StartBoard({{{4, 3, {kRed}}, {4, 1, {kRed}}, {4, 1, {kBlue}}}, 100, 1, 2});
    TapSlot(1);
    const double filled = Now() + kFrame;  // the press lands in the next frame
    TapSlot(0);
    ASSERT_EQ(SlotAt(0).BlockCount(), 4);
    // Handles turn false once their block is destroyed, which is how the loop below sees a block
    // go; raw pointers would dangle.
    std::vector<engine::ComponentHandle<game::Block>> blocks;
    for (game::Block* block : SlotAt(0).Blocks()) blocks.emplace_back(block);

    StepSeconds(0.25);
    EXPECT_EQ(SlotAt(0).BlockCount(), 4) << "the slot counts as full until its clear runs";
    EXPECT_EQ(Model().ActivatedVoxelCount(), 0);
    EXPECT_TRUE(Controller().IsInputRestricted());

    // Watch each block vanish, bottom block first in `blocks`.
    std::vector<double> gone(blocks.size(), -1);
    double cleared = -1;
    // The top block goes at 0.3 s and the bottom one at 0.3 + 3 x 0.05 = 0.45 s, so 0.6 s covers
    // the whole run.
    while (Now() < filled + 0.6) {
        Step();
        if (cleared < 0 && SlotAt(0).BlockCount() == 0) cleared = Now();
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (gone[i] < 0 && !blocks[i]) gone[i] = Now();
        }
    }
    // Changes are noticed only after a frame has run, hence a tolerance given in frames.
    EXPECT_NEAR(cleared - filled, 0.3, 1.5 * kFrame);
    EXPECT_EQ(Model().ActivatedVoxelCount(), 8) << "voxel multiplier 2 x capacity 4";
    for (std::size_t i = 0; i + 1 < blocks.size(); ++i) {
        EXPECT_NEAR(gone[i] - gone[i + 1], 0.05, 1.5 * kFrame)
            << "block " << i << " bursts 0.05 s after the one above";
    }
    EXPECT_NEAR(gone.back() - cleared, 0.0, 1.5 * kFrame) << "the top block bursts at once";

    // The bursts stay behind as root objects, playing.
    int bursts = 0;
    for (engine::SceneObject* root : engine->activeScene().rootObjects()) {
        if (root->name() == "Burst") {
            ++bursts;
            EXPECT_TRUE(root->Find<engine::ParticleSystem>()->isPlaying());
        }
    }
    EXPECT_EQ(bursts, 4);
}

TEST_F(ClearTest, TheBoardCuesALiftALandingAndABurst) {
    StartBoard({{{4, 3, {kRed}}, {4, 1, {kRed}}}, 100, 1, 2});
    std::vector<std::string> cues;
    Controller().onPickUp.AddListener([&] { cues.push_back("pick up"); });
    Controller().onDrop.AddListener([&] { cues.push_back("drop"); });
    Controller().onBurst.AddListener([&] { cues.push_back("burst"); });
    TapSlot(1);
    TapSlot(0);
    StepSeconds(0.5);
    // One list for all three listeners also checks their order. Four blocks burst, yet the burst
    // cue comes once for the slot.
    EXPECT_EQ(cues, (std::vector<std::string>{"pick up", "drop", "burst"}));
}

TEST_F(ClearTest, AFullOneColourDealClearsItselfWhenTheLevelStarts) {
    StartBoard({{{3, 3, {kRed}}, {3, 1, {kBlue}}}, 100, 1, 1});
    EXPECT_TRUE(Controller().IsInputRestricted());
    StepSeconds(0.3 + kFrame);
    // The slot is empty as soon as its clear runs, even while the last blocks still wait for their
    // burst.
    EXPECT_EQ(SlotAt(0).BlockCount(), 0);
    EXPECT_EQ(Model().ActivatedVoxelCount(), 3);
    EXPECT_EQ(SlotAt(1).BlockCount(), 1);
}

}  // namespace
