/*
 * Plays boards to their end and checks what follows in the HUD, haptics, camera, board, confetti
 * and end screens. A win starts a timeline measured from the frame in which the last voxel is
 * paid, while a loss shows its screen at once. The last test lets the two meet: a model completed
 * after a loss must set off none of the win steps.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/core/GameController.h"
#include "game/feedback/CameraController.h"
#include "game/levels/LevelController.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/puzzle/VoxelModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"

namespace {

using board_tests::kBlue;
using board_tests::kRed;
using engine::HapticPreset;

class WinLossTest : public board_tests::BoardFixture {
protected:
    double Now() const { return engine->clock().now(); }
    // Stops at the first frame at or past the given time, so it can overshoot by up to a frame.
    void StepUntil(double time) {
        while (Now() < time) Step();
    }
    // Looks at the whole chain of parents, since a screen may be enabled itself and still lie
    // under a disabled canvas group.
    bool Shown(const std::string& path) const { return Object(path).enabledInHierarchy(); }
};

TEST_F(WinLossTest, PayingTheLastVoxelRunsTheWinTimeline) {
    // One clear of four blocks at a multiplier of 2 pays the model's 8 voxels.
    StartBoard({{{4, 3, {kRed}}, {4, 1, {kRed}}}, 8, 1, 2});
    engine::Transform& board = Object("Level/Level/Board").transform();
    const float boardZ = board.position().z;
    engine::SceneObject& holder = Object("Level/Level/Model/Mesh");
    TapSlot(1);
    TapSlot(0);
    // Empties the haptics raised by the taps, so the later check sees what the win adds.
    TakeHaptics();
    while (Model().HiddenVoxelCount() > 0 && Now() < 1) Step();
    // The loop gives up after 1 s, so this tells a finished model from a timeout.
    ASSERT_EQ(Model().HiddenVoxelCount(), 0);
    const double won = Now();

    EXPECT_TRUE(Controller().IsFinished());
    EXPECT_FALSE(Shown("Canvas/InGame")) << "the HUD goes at once";
    EXPECT_EQ(TakeHaptics(), std::vector{HapticPreset::Success});
    // The camera change is checked a step after the win, not in the same frame.
    Step();
    EXPECT_EQ(game::CameraController::Instance()->camStatus(), game::CameraStatus::Camera2);
    TapSlot(0);
    EXPECT_EQ(Controller().SelectedSlot(), nullptr) << "taps are ignored once the level is won";

    StepUntil(won + 0.5);
    // The slide covers 5 units in 1 s, so half of it is done at 0.5 s.
    EXPECT_NEAR(board.position().z, boardZ - 2.5f, 0.1f) << "the board slides away linearly";
    StepUntil(won + 1.05);
    EXPECT_FLOAT_EQ(board.position().z, boardZ - 5);

    // Checks just before and just after the 3 s mark pin the start of the confetti and the
    // rotation; the extra frame lets the due step run.
    StepUntil(won + 2.95);
    engine::SceneObject& confetti = Object("Confetti");
    EXPECT_FALSE(confetti.enabledSelf());
    EXPECT_FALSE(Model().IsRotating());
    StepUntil(won + 3.0 + kFrame);
    EXPECT_TRUE(confetti.enabledSelf());
    EXPECT_TRUE(confetti.Find<engine::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(Model().IsRotating());
    // Measured after the rotation has begun, so the half second that follows is all turning: 0.5 *
    // 90 = 45 degrees.
    const float turned = holder.transform().localEulerAngles().y;
    StepUntil(won + 3.5 + kFrame);
    EXPECT_NEAR(holder.transform().localEulerAngles().y - turned, 45, 1.5) << "90 degrees a second";

    StepUntil(won + 4.95);
    EXPECT_FALSE(Shown("Canvas/LevelEnd"));
    StepUntil(won + 5.0 + kFrame);
    EXPECT_TRUE(Shown("Canvas/LevelEnd/Win"));
    EXPECT_FALSE(Shown("Canvas/LevelEnd/Lose"));
}

TEST_F(WinLossTest, TheLevelIsLostOnceNoSlotHasAFreePlaceAndRestartBuildsItAgain) {
    StartBoard({{{2, 1, {kRed}}, {2, 1, {kBlue}}}, 100});
    TapSlot(0);
    TapSlot(1);
    EXPECT_FALSE(Controller().IsFinished()) << "no move is left, but free places are";
    TakeHaptics();

    // The press adds one block to each slot, taking both from 1 to their capacity of 2.
    ClickAddBlock();
    EXPECT_TRUE(Controller().IsFinished());
    EXPECT_TRUE(Shown("Canvas/LevelEnd/Lose"));
    // The order matters: the loss is felt before the press's own selection haptic.
    EXPECT_EQ(TakeHaptics(), (std::vector{HapticPreset::Failure, HapticPreset::Selection}));
    TapSlot(0);
    EXPECT_EQ(Controller().SelectedSlot(), nullptr) << "taps are ignored once the level is lost";

    // The handle turns false once its component is destroyed, whereas a plain pointer could not be
    // tested after the restart.
    const engine::ComponentHandle<game::SlotController> lost(&Controller());
    game::GameController::Instance()->RestartLevel();
    Step(2);
    EXPECT_FALSE(lost) << "the old level is gone";
    EXPECT_FALSE(Controller().IsFinished());
    EXPECT_EQ(SlotAt(0).BlockCount(), 1);
    EXPECT_EQ(SlotAt(1).BlockCount(), 1);
    EXPECT_TRUE(Shown("Canvas/InGame"));
}

}  // namespace

namespace {

// One press fills both slots with one colour each: the board is full, so the level is lost, and the
// clears that are due 0.3 s later still pay the model's last voxels.
TEST_F(WinLossTest, AModelCompletedAfterTheLossDoesNotCelebrateOverTheLoseScreen) {
    StartBoard({{{2, 1, {kRed}}, {2, 1, {kBlue}}}, 2});
    engine::Transform& board = Object("Level/Level/Board").transform();
    const float boardZ = board.position().z;
    ClickAddBlock();
    ASSERT_TRUE(Shown("Canvas/LevelEnd/Lose"));
    // Drops the haptics of the press and the loss, so that anything found later comes from the
    // clears.
    TakeHaptics();

    // 6 s outlast the 5 s win timeline, so a win step wrongly started by the late payment would
    // show up below.
    StepSeconds(6);
    EXPECT_EQ(Model().HiddenVoxelCount(), 0) << "the clears ran and paid";
    EXPECT_TRUE(TakeHaptics().empty()) << "no success haptic";
    EXPECT_EQ(game::CameraController::Instance()->camStatus(), game::CameraStatus::Camera1);
    EXPECT_FLOAT_EQ(board.position().z, boardZ) << "the board stays";
    EXPECT_FALSE(Object("Confetti").enabledSelf());
    EXPECT_FALSE(Model().IsRotating());
    EXPECT_TRUE(Shown("Canvas/LevelEnd/Lose"));
    EXPECT_FALSE(Shown("Canvas/LevelEnd/Win")) << "the level is not completed";
}

}  // namespace
