/*
 * Checks the hint button: what it shows, what it costs and when it stays silent. A click asks for
 * the move chooser's move, the controller keeps it as the shown hint and the hand acts it out
 * until a tap takes both away. The price depends on earlier hints and on the time without a move.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/core/GameController.h"
#include "game/feedback/Tutorial.h"
#include "game/puzzle/BoardState.h"
#include "game/puzzle/MoveChooser.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"

namespace {

using board_tests::kBlue;
using board_tests::kRed;

class HintTest : public board_tests::BoardFixture {
protected:
    // A reference to the live record, so writing money here changes what the buttons can spend.
    game::GameData& Record() const { return game::GameController::Instance()->GetGameData(); }
    engine::SceneObject& Hand() const { return Object("Canvas/Hand"); }
    const board_tests::BoardSpec kBoard{{{4, 3, {kRed}}, {4, 1, {kBlue}}, {4, 1, {kRed}}, {4, 0}}};
};

TEST_F(HintTest, TheHandShowsTheMoveChoosersMoveUntilTheNextTap) {
    StartBoard(kBoard);
    // The three red and the single red can fill a slot in either direction, so the expected move
    // is taken from the chooser and not written out.
    const game::Decision move = game::ChooseMove(game::ReadBoard(Controller()));
    // Source and target describe a move only when addBlocks is false, and the source is used as a
    // slot index below.
    ASSERT_FALSE(move.addBlocks);
    Click(HintButton());
    ASSERT_TRUE(Controller().ShownHint());
    EXPECT_EQ(Controller().ShownHint()->from, move.source);
    EXPECT_EQ(Controller().ShownHint()->to, move.target);
    EXPECT_TRUE(Hand().enabledSelf());
    // The drag starts in front of the slot to move from.
    const engine::Vector3 from = engine::Camera::main()->WorldToScreenPoint(
        SlotAt(move.source).transform().position() + engine::Vector3(0, 0, 3));
    EXPECT_NEAR(Hand().transform().position().x, from.x, 0.5f);
    EXPECT_NEAR(Hand().transform().position().y, from.y, 0.5f);

    TapSlot(move.source);
    EXPECT_FALSE(Controller().ShownHint());
    EXPECT_FALSE(Hand().enabledSelf());
}

TEST_F(HintTest, TheFirstHintIsFreeLaterOnesCostUnlessThePlayerWaitedHalfAMinute) {
    StartBoard(kBoard);
    Record().money = 40;
    Click(HintButton());
    EXPECT_EQ(Record().money, 40);
    // Selecting and deselecting the empty slot takes the hint down without changing the board.
    TapSlot(3);
    TapSlot(3);
    Click(HintButton());
    EXPECT_EQ(Record().money, 40 - board_tests::kHintPrice);
    TapSlot(3);
    TapSlot(3);
    // Gives the button a frame to take in the money left, 40 - 30 = 10, which is below the price.
    Step();
    EXPECT_FALSE(HintButton().interactable) << "10 money cannot pay for it";
    Click(HintButton());
    EXPECT_FALSE(Controller().ShownHint());

    StepSeconds(30);
    EXPECT_TRUE(HintButton().interactable);
    Click(HintButton());
    EXPECT_TRUE(Controller().ShownHint()) << "free after 30 s without a move";
    EXPECT_EQ(Record().money, 40 - board_tests::kHintPrice);
}

TEST_F(HintTest, NoHintWhileTheFirstPlayTutorialHoldsTheHand) {
    // Has to be set before the scene starts, because it goes into the record ahead of the first
    // frame.
    tutorialSeen = false;
    StartBoard(kBoard);
    ASSERT_EQ(game::Tutorial::Instance()->TutorialIndex, 0);
    Click(HintButton());
    EXPECT_FALSE(Controller().ShownHint());
}

}  // namespace
