#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/core/GameController.h"
#include "game/puzzle/Block.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/ui/AssistController.h"
#include "platform/ui/Button.h"

namespace {

using board_tests::kBlue;
using board_tests::kRed;
using Colors = std::vector<std::string>;

class UndoTest : public board_tests::BoardFixture {
protected:
    // A move, then the wait until the board takes taps again.
    void Move(int from, int to) {
        TapSlot(from);
        TapSlot(to);
        StepSeconds(0.35);
    }
    void PressUndo() {
        Click(UndoButton());
        StepSeconds(0.35);
    }
    game::GameData& Record() const { return game::GameController::Instance()->GetGameData(); }
    // Every block of the board rests at its own place in its slot.
    void ExpectBlocksAtRest() const {
        for (game::Slot* slot : Controller().Slots()) {
            const auto blocks = slot->Blocks();
            for (std::size_t i = 0; i < blocks.size(); ++i) {
                const engine::Vector3 place =
                    slot->transform().position() + engine::Vector3(0, 0, static_cast<float>(i));
                EXPECT_LT(engine::Vector3::Distance(blocks[i]->transform().position(), place), 1e-3f);
            }
        }
    }
};

TEST_F(UndoTest, UndoTakesBackTheNewestMovesFirstAndTheBlocksHopBackToTheirPlaces) {
    StartBoard({{{4, 2, {kRed}}, {4, 1, {kBlue}}, {4, 0}, {4, 0}}});
    Record().money = 100;
    Move(0, 2);
    Move(1, 3);
    EXPECT_EQ(Controller().UndoSteps(), 2);

    PressUndo();
    EXPECT_EQ(ColorsOf(1), Colors{kBlue});
    EXPECT_TRUE(ColorsOf(3).empty());
    PressUndo();
    EXPECT_EQ(ColorsOf(0), (Colors{kRed, kRed}));
    EXPECT_TRUE(ColorsOf(2).empty());
    EXPECT_EQ(Controller().UndoSteps(), 0);
    EXPECT_FALSE(UndoButton().interactable) << "nothing left to take back";
    StepSeconds(1.5);
    ExpectBlocksAtRest();
}

TEST_F(UndoTest, TheHistoryKeepsFiveMovesAndIsDroppedByAClearAndByTheAddBlockButton) {
    StartBoard({{{4, 3, {kRed}}, {4, 1, {kRed}}, {4, 0}, {4, 1, {kBlue}}}, 100});
    for (int i = 0; i < 3; ++i) {
        Move(3, 2);
        Move(2, 3);
    }
    EXPECT_EQ(Controller().UndoSteps(), 5);

    Move(1, 2);
    EXPECT_EQ(Controller().UndoSteps(), 5) << "the oldest move fell out";
    TapSlot(2);
    TapSlot(0);  // the slot fills with red: its clear pays, so no move before it can be taken back
    EXPECT_EQ(Controller().UndoSteps(), 0);
    StepSeconds(0.7);
    Move(3, 2);
    ASSERT_EQ(Controller().UndoSteps(), 1);
    ClickAddBlock();
    EXPECT_EQ(Controller().UndoSteps(), 0) << "the press dealt new blocks";
}

TEST_F(UndoTest, AnUndoWhileTheBlocksStillMoveIsRefusedAndLeavesNoBlockBetweenSlots) {
    StartBoard({{{4, 2, {kRed}}, {4, 0}}});
    TapSlot(0);
    TapSlot(1);
    Click(UndoButton());
    EXPECT_EQ(ColorsOf(1), (Colors{kRed, kRed})) << "refused while the move settles";
    EXPECT_EQ(Controller().UndoSteps(), 1);
    StepSeconds(0.3);
    Click(UndoButton());  // the hop may still be in the air: it ends at once and the blocks hop back
    EXPECT_EQ(ColorsOf(0), (Colors{kRed, kRed}));
    StepSeconds(1.5);
    ExpectBlocksAtRest();
}

TEST_F(UndoTest, TheFirstUndoOfALevelIsFreeLaterOnesCostUnlessTheUpgradeGivesMore) {
    StartBoard({{{4, 2, {kRed}}, {4, 0}}});
    Record().money = 30;
    Move(0, 1);
    PressUndo();
    EXPECT_EQ(Record().money, 30);
    EXPECT_EQ(game::AssistController::Instance()->UndoCost(), board_tests::kUndoPrice);
    Move(0, 1);
    PressUndo();
    EXPECT_EQ(Record().money, 30 - board_tests::kUndoPrice);
    Move(0, 1);
    Step();
    EXPECT_FALSE(UndoButton().interactable) << "10 money cannot pay for it";
    PressUndo();
    EXPECT_EQ(ColorsOf(1), (Colors{kRed, kRed}));

    // Tier 2 of Free Undo gives two more free undos in every level from the next one on.
    Record().UpgradeData["FreeUndoUpgrade"] = 2;
    game::GameController::Instance()->RestartLevel();
    Step(3);
    EXPECT_EQ(game::AssistController::Instance()->FreeUndosLeft(), 3);
    for (int i = 0; i < 3; ++i) {
        Move(0, 1);
        PressUndo();
    }
    EXPECT_EQ(Record().money, 30 - board_tests::kUndoPrice);
    EXPECT_EQ(game::AssistController::Instance()->FreeUndosLeft(), 0);
}

// A record may hold less than nothing (an old save, a wrapped counter): what is free is still offered.
TEST_F(UndoTest, AFreeUndoIsOfferedWhateverTheMoney) {
    StartBoard({{{4, 2, {kRed}}, {4, 0}}});
    Record().money = -5;
    Move(0, 1);
    Step();
    EXPECT_TRUE(UndoButton().interactable);
    PressUndo();
    EXPECT_EQ(ColorsOf(0), (Colors{kRed, kRed}));
    EXPECT_EQ(Record().money, -5);
}

}  // namespace
