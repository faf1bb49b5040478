/*
 * Drives the real loading scene and main scene from start to finish and checks what a player would
 * find in them. Tests reach objects by their path under Canvas, act through clicks, key presses or
 * controller calls, then step frames until the effect has had time to show. Most tests start with
 * OpenMain(); two load a scene themselves because they care about what happens before the board is
 * ready. All but the last also compare Errors() with an empty list, so a scene that looks right
 * but reported an error still fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "MainSceneFixture.h"
#include "game/core/GameController.h"
#include "game/diagnostics/FPSController.h"
#include "game/diagnostics/OnScreenConsole.h"
#include "game/feedback/MoneyParticleController.h"
#include "game/feedback/SoundController.h"
#include "game/levels/LevelController.h"
#include "game/puzzle/SlotController.h"
#include "game/puzzle/VoxelModel.h"
#include "game/ui/DropdownController.h"
#include "game/ui/PreferencesController.h"
#include "game/ui/UIController.h"
#include "game/ui/UpgradeController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawOrder.h"
#include "tools/levels/GameSession.h"

namespace {

constexpr int kLoadingScene = 0;

using ScenesTest = scenes_tests::MainSceneFixture;

TEST_F(ScenesTest, TheLoadingSceneAnimatesItsTextAndReachesAPlayableBoard) {
    // This test starts one scene earlier than the others, since the hand-over from the loading
    // scene to the main one is what it checks.
    ASSERT_TRUE(engine::SceneManager::Get().LoadScene(kLoadingScene));
    Step();
    // Valid only while the loading scene is up. After the hand-over the test looks the path up
    // again instead of reading this pointer.
    const engine::Text* text = Get<engine::Text>("Canvas/LoadingText");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "Loading");
    ASSERT_TRUE(Get<engine::Image>("Canvas/Bar/Fill"));
    // The main scene is read on a worker thread at its own pace, so the wait is in real time, not frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The loop ends on success or at the deadline without saying which, so the assertion after it
    // has to ask for the instance again.
    while (!game::LevelController::Instance() && std::chrono::steady_clock::now() < deadline) {
        Step();
        // The short sleep gives the worker thread processor time instead of spinning through
        // frames as fast as possible.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(game::LevelController::Instance()) << "the main scene replaces the loading scene";
    EXPECT_FALSE(Find("Canvas/LoadingText"));
    // The controller existing does not mean that its level is built, so a few frames pass before
    // the level object is asked for.
    Step(3);
    engine::SceneObject* level = game::LevelController::Instance()->CurrentLevelObject();
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->FindInChildren<game::SlotController>());
    // Levels count from 0 in the record, so a new player is on level 0.
    EXPECT_EQ(game::GameController::Instance()->GetGameData().level, 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ScenesTest, TheMainSceneHoldsEveryControllerAroundTheBoard) {
    OpenMain();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    const game::SoundController* sound = game::SoundController::Instance();
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->AudioSources.size(), 4u);
    EXPECT_TRUE(game::MoneyParticleController::Instance());
    EXPECT_TRUE(game::DropdownController::Instance());
    EXPECT_TRUE(game::UpgradeController::Instance());
    EXPECT_TRUE(game::OnScreenConsole::Instance());
    EXPECT_TRUE(game::FPSController::Instance());
    EXPECT_FALSE(Find("Canvas/Settings/SoundButton")->enabledSelf()) << "the dropdown starts closed";
    EXPECT_FALSE(Find("Canvas/Debug/DebugPanel")->enabledSelf()) << "a player does not meet the debug panel";
    // The key is only seen when a frame runs, hence the step before the panel is looked at again.
    PressKey(engine::KeyCode::Backquote);
    Step();
    EXPECT_TRUE(Find("Canvas/Debug/DebugPanel")->enabledSelf());
    EXPECT_EQ(Get<engine::Text>("Canvas/Debug/DebugPanel/DebugField/Placeholder")->text, "GameController");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ScenesTest, SettingsTogglesSwitchSoundAndVibrationWithTheirIcons) {
    OpenMain();
    Click("Canvas/Settings/SettingsButton");
    // The entries start stacked on the settings button and slide out from it. Clicking one before
    // the slide ends could land on the wrong button.
    StepSeconds(0.3);
    ASSERT_TRUE(Find("Canvas/Settings/SoundButton")->enabledSelf());
    Click("Canvas/Settings/SoundButton");
    EXPECT_TRUE(game::SoundController::Instance()->mute);
    EXPECT_EQ(Get<engine::Image>("Canvas/Settings/SoundButton/Icon")->sprite, "icons/sound_off.png");
    Click("Canvas/Settings/VibrationButton");
    // Vibration starts on and symbols start off, so one click on each moves their On marks in
    // opposite directions. A toggle that always set the same state would fail one of the two.
    EXPECT_FALSE(Find("Canvas/Settings/VibrationButton/On")->enabledSelf());
    EXPECT_FALSE(Find("Canvas/Settings/SymbolsButton/On")->enabledSelf()) << "symbols are off at first";
    Click("Canvas/Settings/SymbolsButton");
    EXPECT_TRUE(Find("Canvas/Settings/SymbolsButton/On")->enabledSelf());
    EXPECT_TRUE(game::PreferencesController::Instance()->symbols());
    Click("Canvas/Settings/SettingsButton");
    // Entries are hidden at the end of the slide back, not at the click, so the check has to wait
    // for it.
    StepSeconds(0.3);
    EXPECT_FALSE(Find("Canvas/Settings/SoundButton")->enabledSelf());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ScenesTest, TheUpgradeMenuSellsItsTiersForMoney) {
    OpenMain();
    const std::string row = "Canvas/Upgrades/UpgradeMenu/CoinBonusUpgrade";
    EXPECT_EQ(Get<engine::Text>(row + "/Price")->text, "$150");
    EXPECT_EQ(Get<engine::Text>(row + "/BuyButton/Label")->text, "NEED");
    // Five tiers mean four purchases, so the bar has four parts with three marks between them. The
    // template that the marks are copied from stays as a child too, which makes four children.
    EXPECT_EQ(Find(row + "/Bar/Fill")->transform().childCount(), 4)
        << "the template and three marks for five tiers";
    EXPECT_EQ(Get<engine::Text>("Canvas/Upgrades/UpgradeMenu/FreeUndoUpgrade/Price")->text, "$200");
    Click("Canvas/Upgrades/UpgradeButton");
    // Lets the menu finish sliding up, because the next check compares its final position and not
    // one on the way.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Get<engine::RectTransform>("Canvas/Upgrades/UpgradeMenu")->anchoredPosition().y, 1300);
    // The test money comes from the debug panel's button.
    game::UpgradeController::Instance()->AddMoney();
    // No frame runs between AddMoney() and this check, so the label has to change within the call
    // itself.
    EXPECT_EQ(Get<engine::Text>(row + "/BuyButton/Label")->text, "BUY");
    Click(row + "/BuyButton");
    // One purchase takes the $150 shown before: 2850 left means that 3000 was there. The row then
    // shows the next tier's price.
    EXPECT_EQ(game::GameController::Instance()->GetGameData().money, 2850);
    EXPECT_EQ(Get<engine::Text>(row + "/Price")->text, "$400");
    // One of the four purchases is made, and 1 / 4 = 0.25.
    EXPECT_FLOAT_EQ(Get<engine::Image>(row + "/Bar/Fill")->fillAmount, 0.25f);
    Click("Canvas/Upgrades/UpgradeMenu/CloseButton");
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Get<engine::RectTransform>("Canvas/Upgrades/UpgradeMenu")->anchoredPosition().y, -300)
        << "closed, the menu sits below the bottom of the screen as well as of the safe area";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ScenesTest, AWonLevelRatesThreeStarsAndPaysItsRewardIntoTheCounter) {
    OpenMain();
    game::GameController* game = game::GameController::Instance();
    // Read before the win, so that nothing CompleteGame() changes can alter the expected sum.
    const int reward = game->GetLevelMoney();
    // With a reward of 0 the money checks below would hold even if nothing were paid.
    ASSERT_GT(reward, 0);
    game->CompleteGame();
    Step();
    EXPECT_EQ(game->GetGameData().money, 0) << "credited when the first icon arrives, not at once";
    // Long enough for the flying icons to arrive and the counters to finish counting; the checks
    // after it compare final values.
    StepSeconds(2.5);
    EXPECT_EQ(game->GetGameData().money, reward);
    EXPECT_EQ(Get<engine::Text>("Canvas/LevelEnd/WinScreen/Reward")->text, "+" + std::to_string(reward));
    EXPECT_EQ(Get<engine::Text>("Canvas/LevelEnd/Money/Amount")->text, "x" + std::to_string(reward))
        << "the counter the coins fly to is on the win screen";
    EXPECT_EQ(Get<engine::Text>("Canvas/HUD/Money/Amount")->text, "x" + std::to_string(reward));
    for (const char* star : {"Star1", "Star2", "Star3"}) {
        EXPECT_TRUE(Find(std::string("Canvas/LevelEnd/WinScreen/Stars/") + star + "/Fill")->enabledSelf())
            << star;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ScenesTest, ALevelsFirstFrameShowsNoneOfItsModel) {
    // The level is built inside the first frame, and that frame is drawn before the model's own Start;
    // a restart builds the next copy inside a tween's completion, the same way.
    auto shownVoxels = [] {
        // Looks the model up afresh on each call, so the call after the restart sees the new copy.
        // Without a model it returns 99, which makes the comparison with 0 fail instead of passing
        // because there was nothing to count.
        const game::VoxelModel* model =
            engine::Engine::Current()->activeScene().FindComponentOfType<game::VoxelModel>();
        return model ? model->sceneObject().FindAllInChildren<engine::MeshRenderer>().size() : 99u;
    };
    // Loaded directly instead of through OpenMain(), so that exactly one frame has run when the
    // renderers are counted.
    ASSERT_TRUE(engine::SceneManager::Get().LoadScene(levels::GameSession::kMainScene));
    Step();
    EXPECT_EQ(shownVoxels(), 0u);
    game::LevelController* levels = game::LevelController::Instance();
    // After the restart this pointer is only compared and not read, since the old level object may
    // be gone by then.
    engine::SceneObject* first = levels->CurrentLevelObject();
    Click("Canvas/HUD/RestartButton");
    // Stops on the very frame in which the level object changes; one more step could let the
    // model's Start run and spoil the count. The limit of 300 frames keeps a restart that does not
    // happen from hanging the test.
    for (int frame = 0; frame < 300 && levels->CurrentLevelObject() == first; ++frame) Step();
    ASSERT_NE(levels->CurrentLevelObject(), first);
    EXPECT_EQ(shownVoxels(), 0u);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ScenesTest, LevelEndPanelsHideTheGearAndTheUpgradeButtonUntilTheNextLevel) {
    OpenMain();
    const char* corners[] = {"Canvas/Settings", "Canvas/Upgrades/UpgradeButton"};
    game::GameController* game = game::GameController::Instance();
    // Goes through pointers to the two methods that end a level, so losing and winning get the
    // same checks. The restart at the end of each pass brings the corners back, so the winning
    // pass cannot succeed on what the losing pass hid.
    for (void (game::GameController::*end)() :
         {&game::GameController::LoseGame, &game::GameController::CompleteGame}) {
        (game->*end)();
        Step();
        // Asks for the state in the hierarchy because a control can also be hidden by disabling
        // one of its parents, which its own flag would not show.
        for (const char* path : corners) EXPECT_FALSE(Find(path)->enabledInHierarchy()) << path;
        game->RestartLevel();
        Step(3);
        for (const char* path : corners) EXPECT_TRUE(Find(path)->enabledInHierarchy()) << path;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The hand points at the board and the add-block button: it draws over the HUD, and an open menu covers it.
TEST_F(ScenesTest, TheTutorialHandDrawsOverTheHudAndUnderTheMenus) {
    OpenMain();
    StepSeconds(0.5);
    // Both menus are opened because only drawn graphics enter the list, and a closed menu would
    // have no place in it to compare with.
    Click("Canvas/Upgrades/UpgradeButton");
    Click("Canvas/Settings/SettingsButton");
    StepSeconds(1);
    std::vector<std::string> order;
    // Graphics are collected in the order they are drawn, so a higher index means drawn later and
    // therefore on top.
    engine::VisitGraphicsInDrawOrder([&](engine::Graphic& graphic) { order.push_back(graphic.sceneObject().Path()); });
    const auto at = [&](const std::string& path) {
        const auto it = std::find(order.begin(), order.end(), path);
        // A lambda that returns a value cannot use ASSERT_NE. For a path that is not found it
        // records the failure and goes on, returning order.size(), a position behind all drawn
        // graphics.
        EXPECT_NE(it, order.end()) << path << " is not drawn";
        return it - order.begin();
    };
    const auto hand = at("Canvas/TutorialHand");
    EXPECT_GT(hand, at("Canvas/HUD/AddBlockButton"));
    EXPECT_LT(hand, at("Canvas/Upgrades/UpgradeMenu"));
    EXPECT_LT(hand, at("Canvas/Settings/SettingsButton"));
}

}  // namespace
