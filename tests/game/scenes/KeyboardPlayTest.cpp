/*
 * Plays the main scene through queued key events and checks that they act on the board as taps
 * would, without raising touch events. Digits address a slot directly, while arrows move a focus
 * ring and Enter or Space taps the slot under it. The helpers read the current board, the
 * selection and the ring afresh on each call. One test plays a whole level to its win, and the
 * others cover keys that must be ignored and the showing and hiding of the ring.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MainSceneFixture.h"
#include "game/core/GameController.h"
#include "game/input/InputController.h"
#include "game/input/KeyboardPlay.h"
#include "game/input/PlayerCommands.h"
#include "game/input/TapPoints.h"
#include "game/puzzle/BoardState.h"
#include "game/puzzle/CurrentBoard.h"
#include "game/puzzle/MoveChooser.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/puzzle/VoxelModel.h"
#include "platform/engine/Input.h"
#include "platform/ui/InputField.h"

namespace {

using engine::KeyCode;

class KeyboardPlayTest : public scenes_tests::MainSceneFixture {
protected:
    void SetUp() override {
        OpenMain();
        // The scene must be open before this, as the input controller belongs to it. The count
        // should stay 0 while a test uses keys alone.
        game::InputController::Instance()->onTouchStarted.AddListener([this](engine::Vector3) { ++touches; });
    }

    // Looked up on each call, so no test holds on to a board that a level change has replaced.
    static game::SlotController& Board() { return *game::CurrentBoard(); }
    static std::optional<int> Focus() { return game::KeyboardPlay::Instance()->Focus(); }
    // With nothing lifted the selected slot is null and is not found in the list, which gives -1.
    static int Selected() {
        const auto slots = Board().Slots();
        const auto at = std::find(slots.begin(), slots.end(), Board().SelectedSlot());
        return at == slots.end() ? -1 : static_cast<int>(at - slots.begin());
    }
    // Slots count from 0 and digits from 1, so slot 8 gives Digit9; this relies on the digit key
    // codes being consecutive.
    static KeyCode Digit(int slot) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit1) + slot); }

    void Press(KeyCode key) {
        PressKey(key);
        Step(2);
    }
    // Lets the 0.3 s after a move pass.
    void Settle() { StepSeconds(0.4); }

    // Arrows until the ring is on `slot`, each step toward the slot's place on the screen.
    void WalkTo(int slot) {
        // The first arrow shows the ring without moving it, so it is spent before the walk starts.
        if (!Focus()) Press(KeyCode::ArrowRight);
        // The limit of 12 presses ends the walk if the arrows run in a circle.
        for (int step = 0; step < 12 && Focus() != slot; ++step) {
            const auto slots = Board().Slots();
            const engine::Vector2 from = *game::SlotScreenPoint(*slots[static_cast<std::size_t>(*Focus())]);
            const engine::Vector2 to = *game::SlotScreenPoint(*slots[static_cast<std::size_t>(slot)]);
            const float dx = to.x - from.x, dy = to.y - from.y;
            // The wider gap picks the axis, and a tie goes sideways: with dx = 30 and dy = -80 the
            // key is ArrowDown.
            Press(std::abs(dx) >= std::abs(dy) ? (dx > 0 ? KeyCode::ArrowRight : KeyCode::ArrowLeft)
                                               : (dy > 0 ? KeyCode::ArrowUp : KeyCode::ArrowDown));
        }
        // A failed ASSERT leaves this helper but not the calling test, which goes on with the ring
        // elsewhere.
        ASSERT_EQ(Focus(), slot) << "the arrows did not reach slot " << slot;
    }

    int touches = 0;
};

TEST_F(KeyboardPlayTest, ALevelIsWonWithKeysAloneAndEnterLeavesTheWinScreen) {
    game::GameController& game = *game::GameController::Instance();
    EXPECT_FALSE(Focus()) << "no ring before a key is used";
    EXPECT_TRUE(Find("Canvas/HUD/Hints")->enabledSelf());
    bool arrows = false;
    // The cap of 200 turns keeps a level that does not end from hanging the test.
    for (int turn = 0; turn < 200 && !Board().IsFinished(); ++turn) {
        const game::Decision move = game::ChooseMove(game::ReadBoard(Board()));
        if (move.addBlocks) {
            // Both keys for adding blocks get used: B on odd turns, Equal on even ones.
            Press(turn % 2 ? KeyCode::B : KeyCode::Equal);
        } else if (arrows) {
            // By the ring: walk to the run, Enter, walk to its place, Space.
            WalkTo(move.source);
            Press(KeyCode::Enter);
            EXPECT_EQ(Selected(), move.source);
            WalkTo(move.target);
            Press(KeyCode::Space);
        } else {
            Press(Digit(move.source));
            EXPECT_EQ(Selected(), move.source);
            EXPECT_EQ(Focus(), move.source) << "a digit brings the ring along";
            Press(Digit(move.target));
        }
        EXPECT_FALSE(Find("Canvas/HUD/Hints")->enabledSelf()) << "the first key puts the hints away";
        // Flips on each turn, including those that add blocks, so ring moves fall on odd turns and
        // digit moves on even ones.
        arrows = !arrows;
        // Without the wait the next key could arrive while the board still refuses input.
        Settle();
    }
    ASSERT_TRUE(Board().IsFinished());
    // A finished board may also be a lost one; no hidden voxels is what marks the win.
    ASSERT_EQ(Board().VoxelModel()->HiddenVoxelCount(), 0) << "the level was lost, not won";
    EXPECT_FALSE(Focus()) << "the ring goes with the board";
    EXPECT_TRUE(game.GetGameData().HasTutorialShown) << "keys step the first-play tutorial as taps do";
    // Long enough for the end screen, which appears 5 s after the win.
    StepSeconds(5.5);
    ASSERT_TRUE(Find("Canvas/LevelEnd/WinScreen")->enabledInHierarchy());
    Press(KeyCode::Enter);
    StepSeconds(2.5);
    EXPECT_EQ(game.GetGameData().level, 1) << "Enter pressed the continue button";
    EXPECT_EQ(touches, 0) << "keys raise no touch events";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(KeyboardPlayTest, KeysTogetherHeldOrUnderAMenuDoWhatTheSameTapsWould) {
    StepSeconds(0.5);
    // Two digits in one frame: one tap, never a move.
    engine->input().QueueKey(KeyCode::Digit1, true);
    engine->input().QueueKey(KeyCode::Digit2, true);
    Step();
    // Slot 0 is still lifted, so the second digit was not taken as the target of a move.
    EXPECT_EQ(Selected(), 0);
    EXPECT_FALSE(Board().IsInputRestricted()) << "nothing moved";
    // Held down for a while, still one tap.
    Step(60);
    EXPECT_EQ(Selected(), 0);
    // The keys have to be released here, or later presses of the same digits would not count as
    // new ones.
    engine->input().QueueKey(KeyCode::Digit1, false);
    engine->input().QueueKey(KeyCode::Digit2, false);
    Step();
    Press(KeyCode::Escape);
    EXPECT_EQ(Selected(), -1) << "Escape puts the run down";
    Press(KeyCode::Escape);
    EXPECT_EQ(Selected(), -1) << "and does nothing with nothing lifted";

    // A digit past the board's slots does nothing.
    Press(KeyCode::Digit9);
    EXPECT_EQ(Selected(), -1);

    // Under the open upgrade menu the board and the add-block button are out of reach, as for a tap.
    Click("Canvas/Upgrades/UpgradeButton");
    StepSeconds(0.6);
    // The block count from before the press is what both later comparisons use.
    const auto dealt = game::ReadBoard(Board());
    for (int slot = 0; slot < static_cast<int>(Board().Slots().size()); ++slot)
        EXPECT_EQ(game::PlayerCommands::TapSlot(slot), game::SlotTap::Covered) << "slot " << slot;
    Press(KeyCode::Digit1);
    EXPECT_EQ(Selected(), -1);
    Press(KeyCode::B);
    EXPECT_EQ(game::ReadBoard(Board()).front().blocks.size(), dealt.front().blocks.size()) << "no blocks dealt";
    Click("Canvas/Upgrades/UpgradeMenu/CloseButton");
    StepSeconds(0.6);
    Press(KeyCode::B);
    // The same key works once the menu is closed, which shows that the menu was what held it back.
    EXPECT_GT(game::ReadBoard(Board()).front().blocks.size(), dealt.front().blocks.size());
    Settle();

    // While the debug field is being edited, digits are typed, not played.
    PressKey(KeyCode::Backquote);
    Step();
    auto* field = Get<engine::InputField>("Canvas/Debug/DebugPanel/DebugField");
    ASSERT_TRUE(field);
    field->ActivateInputField();
    // Typing sends both a character and a key press, so the test queues both; the field must take
    // the first and the board must ignore the second.
    engine->input().QueueText("1");
    Press(KeyCode::Digit1);
    EXPECT_EQ(Selected(), -1);
    EXPECT_EQ(field->text(), "1");
    field->DeactivateInputField();
    // The same digit plays again as soon as the field is left.
    Press(KeyCode::Digit1);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(KeyboardPlayTest, TheRingShowsAtTheFirstArrowAndGoesAtATouch) {
    engine::SceneObject* ring = Find("Controllers/KeyboardPlay/FocusRing");
    ASSERT_TRUE(ring);
    EXPECT_FALSE(ring->enabledSelf());
    Press(KeyCode::ArrowRight);
    EXPECT_EQ(Focus(), 0) << "the first arrow shows the ring where it is";
    EXPECT_TRUE(ring->enabledSelf());
    EXPECT_EQ(Selected(), -1);
    Press(KeyCode::ArrowRight);
    EXPECT_EQ(Focus(), 1);
    const engine::Vector3 lane = Board().Slots()[1]->transform().position();
    // Compares x alone, which is enough to tell one lane from its neighbour.
    EXPECT_NEAR(ring->transform().position().x, lane.x, 1e-3) << "the ring lies under the focused slot";
    // A point near the corner of the screen, meant to miss the slots, so the touch affects the
    // ring and lifts nothing.
    QueueTap({5, 5});
    Step(2);
    EXPECT_FALSE(Focus()) << "a touch puts the ring away";
    EXPECT_FALSE(ring->enabledSelf());
    Press(KeyCode::Enter);
    EXPECT_EQ(Focus(), 1) << "Enter shows the ring again where it was";
    EXPECT_EQ(Selected(), -1) << "without tapping a slot the player has not seen";
    // The ring is visible now, so this second Enter does tap the focused slot.
    Press(KeyCode::Enter);
    EXPECT_EQ(Selected(), 1);
}

}  // namespace
