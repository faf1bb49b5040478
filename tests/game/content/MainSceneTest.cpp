/*
 * Plays the real main scene headlessly and checks its wiring from the outside. Each test calls
 * Open, which loads the scene, picks a level and steps a few frames until the board has dealt;
 * controllers are then reached through their Instance() calls. Input goes in as queued taps or
 * through the bot, and takes effect in the frames stepped afterwards. The tests end by comparing
 * the error log with an empty list, except the first, which does so straight after opening.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "app/bot/Bot.h"
#include "game/core/GameController.h"
#include "game/core/ZastelKalvex.h"
#include "game/feedback/CameraController.h"
#include "game/feedback/HapticFeedbackController.h"
#include "game/feedback/StarController.h"
#include "game/feedback/Tutorial.h"
#include "game/input/InputController.h"
#include "game/input/TapPoints.h"
#include "game/levels/LevelController.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/ui/Storage.h"
#include "game/ui/UIButtonController.h"
#include "game/ui/UIController.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tools/levels/GameSession.h"

namespace {

// The main scene as the game's program opens it, with a fresh save.
class MainSceneTest : public testing_support::EngineFixture {
protected:
    // Components are registered and the build list is set here, before Open asks for the scene by
    // name.
    MainSceneTest() {
        levels::GameSession::RegisterComponents();
        engine::SceneManager::Get().SetBuildList(levels::GameSession::BuildList());
    }

    // Loads the main scene on the one-based level `level` and lets its board deal.
    void Open(int level = 1) {
        // The assertion macro returns from the enclosing function without a value, which is why
        // Open is void.
        ASSERT_TRUE(engine::SceneManager::Get().LoadScene(levels::GameSession::kMainScene));
        // The controller comes from the loaded scene, so the level can be chosen only after
        // LoadScene. It is set before the first step so that the board is dealt for this level.
        game::LevelController::Instance()->setCurrentLevelManual = level;
        Step(3);
    }

    // Looks the board up afresh on each call because a level change replaces the level object.
    // Returns null when there is no level or the level has no SlotController.
    static game::SlotController* Board() {
        engine::SceneObject* level = game::LevelController::Instance()->CurrentLevelObject();
        return level ? level->FindInChildren<game::SlotController>() : nullptr;
    }

    // Error lines, without the one the scene is known to write: the publisher's ready call starts a game
    // that autoStart has already started.
    std::vector<std::string> Errors() const { return UnexpectedErrors({"Game is already started."}); }
};

TEST_F(MainSceneTest, HoldsEveryControllerAndShowsTheFirstLevel) {
    Open();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_TRUE(game::GameController::Instance());
    EXPECT_TRUE(engine->activeScene().FindComponentOfType<game::ZastelKalvex>());
    EXPECT_TRUE(game::LevelController::Instance());
    EXPECT_TRUE(game::CameraController::Instance());
    EXPECT_TRUE(game::HapticFeedbackController::Instance());
    EXPECT_TRUE(game::InputController::Instance());
    EXPECT_TRUE(game::Tutorial::Instance());
    EXPECT_TRUE(game::StarController::Instance());
    EXPECT_TRUE(game::Storage::Instance() && game::Storage::Instance()->confetti);
    EXPECT_TRUE(game::UIButtonController::Instance());
    const game::UIController* ui = game::UIController::Instance();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->levelText.Get()->text, "Level 1");
    // A fresh save starts without money, and the level number shown is one-based.
    EXPECT_EQ(ui->moneyText.Get()->text, "x0");
    EXPECT_TRUE(ui->inGameUIObjects.Get()->enabledInHierarchy());
    EXPECT_FALSE(ui->levelEndUIObjects.Get()->enabledInHierarchy());
    // The fade image must be fully transparent at the start, or it would tint the running level.
    EXPECT_EQ(ui->levelEndFadeImage.Get()->alpha(), 0.0f);
    ASSERT_TRUE(Board());
    EXPECT_EQ(game::LevelController::Instance()->CurrentLevelObject()->name(), "Level01_Mushroom");
    EXPECT_EQ(Board()->Slots().size(), 4u);
    EXPECT_TRUE(HasLog("Sent level start event. Level 1"));
}

// Through picking, as a player's finger: the bot's point of every slot reaches that slot and no HUD element
// lies over it, on the smallest board and on the largest.
TEST_F(MainSceneTest, EverySlotTakesATapAtItsScreenPoint) {
    // Open loads the scene again for the second level, so the board and its slots are fetched anew
    // after it.
    for (int level : {1, 20}) {
        Open(level);
        game::SlotController* board = Board();
        ASSERT_TRUE(board);
        for (game::Slot* slot : board->Slots()) {
            const auto point = game::SlotScreenPoint(*slot);
            ASSERT_TRUE(point) << slot->sceneObject().Path();
            EXPECT_GT(point->x, 0);
            EXPECT_LT(point->x, engine::Screen::width());
            // Asked before the tap is queued: a UI element found at this point would take the tap
            // instead of the slot.
            EXPECT_FALSE(engine::EventSystem::current().RaycastTopmost(*point)) << slot->sceneObject().Path();
            QueueTap(*point);
            Step(2);
            EXPECT_EQ(board->SelectedSlot(), slot) << slot->sceneObject().Path();
            // A second tap on the same point clears the selection. Without it, the tap on the next
            // slot would arrive while this one is still selected. The wait of 0.4 seconds gives
            // the deselection time to finish.
            QueueTap(*point);
            StepSeconds(0.4);
            EXPECT_EQ(board->SelectedSlot(), nullptr);
        }
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(MainSceneTest, TheBotWinsTheFirstLevels) {
    Open();
    bot::Bot player;
    // Stops after three levels or at 900 seconds on the engine clock, so a bot that gets stuck
    // ends the loop and fails the next assertion instead of hanging the test.
    while (player.levelsPlayed() < 3 && engine->clock().now() < 900) {
        // The bot acts before the step, so that frame can already handle its input.
        player.BeforeFrame();
        Step();
    }
    ASSERT_EQ(player.levelsPlayed(), 3);
    for (int level = 0; level < 3; ++level) {
        // Records count levels from zero, so record 0 belongs to the level shown as \"Level 1\";
        // the messages add one for that reason.
        const bot::LevelRecord& record = player.records()[static_cast<std::size_t>(level)];
        EXPECT_EQ(record.level, level);
        EXPECT_TRUE(record.won) << "level " << level + 1;
        EXPECT_GE(record.clears, 8) << "level " << level + 1;
        EXPECT_GT(record.moves, 0);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The HUD and the level-end screens outlive every level; what a level wires to their buttons goes with it.
TEST_F(MainSceneTest, ButtonListenersDoNotGrowOverAHundredLevelChanges) {
    Open();
    const game::UIController* ui = game::UIController::Instance();
    const game::UIButtonController* buttons = game::UIButtonController::Instance();
    // These pointers stay in use across all the changes, which works because the buttons belong to
    // the scene and not to a level.
    const std::vector<const engine::Button*> watched = {ui->AddBlockButton.Get(), ui->restartButton.Get(),
                                                        buttons->continueButton.Get(),
                                                        buttons->restartButton.Get()};
    std::vector<std::size_t> before;
    // Counted after the first level has opened, so its own listeners are included. Later levels
    // must swap theirs one for one: a single listener left behind per level would show up as 100
    // extra.
    for (const engine::Button* button : watched) before.push_back(button->onClick.listenerCount());
    const std::size_t roots = engine->activeScene().rootObjects().size();
    // Starting at level 1, a hundred increases lead to the \"Level 101\" checked below. Two frames
    // after each give the old level object time to go and the new one to wire its buttons.
    for (int change = 0; change < 100; ++change) {
        game::GameController::Instance()->DebugIncreaseLevel();
        Step(2);
    }
    for (std::size_t i = 0; i < watched.size(); ++i) {
        EXPECT_EQ(watched[i]->onClick.listenerCount(), before[i]) << watched[i]->sceneObject().Path();
    }
    EXPECT_EQ(engine->activeScene().rootObjects().size(), roots) << "one level object at a time";
    EXPECT_EQ(ui->levelText.Get()->text, "Level 101");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
