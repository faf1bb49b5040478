/*
 * Runs the tutorial hand over a real board and checks its step index, its place on the screen and
 * the flag kept in the game record. Steps 0 and 1 point at two slots with equal top colours and
 * step 2 at the add-block button, whose press finishes the tutorial. Restarts are mixed in because
 * the step outlives a level, while the slots the hand points at do not.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/core/GameController.h"
#include "game/feedback/Tutorial.h"
#include "game/puzzle/Slot.h"
#include "game/ui/UIController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"

namespace {

using board_tests::kBlue;
using board_tests::kRed;

class TutorialTest : public board_tests::BoardFixture {
protected:
    // The constructor runs before the test body starts a board, so the fixture's flag is down by
    // the time the scene is built.
    TutorialTest() { tutorialSeen = false; }
    game::Tutorial& Hand() const { return *game::Tutorial::Instance(); }
    engine::SceneObject& HandObject() const { return Object("Canvas/Hand"); }
    // Where the hand is drawn for a tap 3 units in front of a slot.
    engine::Vector2 TapPoint(int slot) const {
        // The slot's world place is moved 3 units along z before projection, so the expected point
        // follows the camera.
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(
            SlotAt(slot).transform().position() + engine::Vector3(0, 0, 3));
        return {p.x, p.y};
    }
    // Half a unit of screen tolerance absorbs rounding in the projection; z is not compared.
    void ExpectHandAt(engine::Vector2 point) const {
        const engine::Vector3 at = HandObject().transform().position();
        EXPECT_NEAR(at.x, point.x, 0.5f);
        EXPECT_NEAR(at.y, point.y, 0.5f);
    }
};

TEST_F(TutorialTest, TheHandShowsAMoveAndThenTheButtonAndThePressEndsItForGood) {
    // The tops are blue, red, red and none, so the pair is slots 1 and 2.
    StartBoard({{{4, 1, {kBlue}}, {4, 2, {kRed}}, {4, 1, {kRed}}, {4, 0}}});
    ASSERT_EQ(Hand().TutorialIndex, 0);
    EXPECT_TRUE(HandObject().enabledSelf());
    ExpectHandAt(TapPoint(1));  // the first slot whose top has a partner

    TapSlot(3);  // any tap advances it
    EXPECT_EQ(Hand().TutorialIndex, 1);
    ExpectHandAt(TapPoint(2));  // its partner

    TapSlot(0);
    EXPECT_EQ(Hand().TutorialIndex, 2);
    const engine::Vector3 button = game::UIController::Instance()->AddBlockButton.Get()->transform().position();
    ExpectHandAt({button.x, button.y});

    // A reference, so the check after the press reads the live record.
    game::GameData& record = game::GameController::Instance()->GetGameData();
    EXPECT_FALSE(record.HasTutorialShown);
    ClickAddBlock();
    EXPECT_TRUE(record.HasTutorialShown);
    EXPECT_FALSE(HandObject().enabledSelf());

    // The restart needs a few steps before the new board stands and can be checked.
    game::GameController::Instance()->RestartLevel();
    Step(3);
    EXPECT_EQ(Hand().TutorialIndex, 2) << "the next level shows nothing";
    EXPECT_FALSE(HandObject().enabledSelf());
}

TEST_F(TutorialTest, ABoardWithoutTwoEqualTopsShowsNothing) {
    // Red and blue make no pair, so the index stays at -1, before the first step.
    StartBoard({{{4, 1, {kRed}}, {4, 1, {kBlue}}}});
    EXPECT_EQ(Hand().TutorialIndex, -1);
    EXPECT_FALSE(HandObject().enabledSelf());
    ClickAddBlock();
    // A press that ends no running tutorial must not mark it as shown.
    EXPECT_FALSE(game::GameController::Instance()->GetGameData().HasTutorialShown);
}

}  // namespace

namespace {

TEST_F(TutorialTest, ARestartAtTheFirstStepShowsTheFirstStepAgainAndTheTutorialGoesOn) {
    StartBoard({{{4, 1, {kBlue}}, {4, 2, {kRed}}, {4, 1, {kRed}}, {4, 0}}});
    ASSERT_EQ(Hand().TutorialIndex, 0);
    // Restarting at step 0 has to find the pair again on the new board, since the old slots are
    // gone.
    game::GameController::Instance()->RestartLevel();
    Step(3);
    EXPECT_EQ(Hand().TutorialIndex, 0) << "the first step is shown again on the new board";
    EXPECT_TRUE(HandObject().enabledSelf());
    ExpectHandAt(TapPoint(1));

    TapSlot(3);
    EXPECT_EQ(Hand().TutorialIndex, 1);
    ExpectHandAt(TapPoint(2));
    // Past the first step a restart keeps the step, as the tutorial is scene-wide.
    game::GameController::Instance()->RestartLevel();
    Step(3);
    EXPECT_EQ(Hand().TutorialIndex, 1);
}

}  // namespace
