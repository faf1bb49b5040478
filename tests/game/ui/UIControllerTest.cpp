/*
 * Drives the HUD scene through the game and UI controllers and reads back what is on show: counter
 * texts, screens, hints and the haptics icon. SetUp loads the scene anew for each test. Money
 * changes and the end of a level reach the UI within the same call, while a restarted level is
 * looked at only after a Step().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudSceneTest.h"
#include "game/feedback/HapticFeedbackController.h"
#include "game/ui/TutorialType.h"
#include "platform/haptics/Haptics.h"
#include "platform/ui/Text.h"

namespace {

using game::TutorialType;

class UIControllerTest : public game_tests::HudSceneTest {
protected:
    void SetUp() override { LoadHud(); }
    std::string Text(const std::string& path) { return Get<engine::Text>(path).text; }
};

TEST_F(UIControllerTest, TheCountersFollowTheRecord) {
    EXPECT_EQ(Text("Canvas/HUD/Money"), "x0");
    EXPECT_EQ(Text("Canvas/HUD/Level"), "Level 1");
    game().AddMoney(120);
    EXPECT_EQ(Text("Canvas/HUD/Money"), "x120") << "rewritten in the same call";
    // Spending the exact balance is allowed and leaves zero.
    EXPECT_TRUE(game().SpendMoney(120));
    EXPECT_EQ(Text("Canvas/HUD/Money"), "x0");

    // The label shows the stored level plus one: 3 is raised to 4 and appears as "Level 5".
    game().GetGameData().level = 3;
    game().IncreaseLevel();
    Step();
    EXPECT_EQ(Text("Canvas/HUD/Level"), "Level 5");
}

TEST_F(UIControllerTest, ALevelLoadPutsTheHudBackInGame) {
    // The pieces that the load should reset are first put into the opposite state; otherwise the
    // checks after the restart could pass without any reset.
    Object("Confetti").SetEnabled(true);
    ui().SetStars(1);
    StepSeconds(0.1);
    game().CompleteGame();
    Object("Canvas/HUD/TapToPlay").SetEnabled(false);
    ui().FirstTouch({});
    ASSERT_TRUE(Shown("Canvas/LevelEnd/Win/Star/Outline"));

    game().RestartLevel();
    Step();
    EXPECT_TRUE(Shown("Canvas/HUD"));
    EXPECT_FALSE(Shown("Canvas/LevelEnd"));
    EXPECT_TRUE(Shown("Canvas/HUD/TapToPlay"));
    EXPECT_TRUE(Shown("Canvas/HUD/Tutorials"));
    EXPECT_FALSE(Shown("Confetti"));
    EXPECT_FALSE(Shown("Canvas/LevelEnd/Win/Star/Outline")) << "the stars are reset";
    // Shown() tells an object's own state here, since the parent Canvas/LevelEnd is hidden at the
    // same moment.
    EXPECT_TRUE(Shown("Canvas/LevelEnd/Win")) << "the win screen goes with the level-end root, untouched";
}

TEST_F(UIControllerTest, TheHintOfTheConfiguredKindShowsAfterEachLevelLoad) {
    struct Case {
        TutorialType type;
        bool tap, swirl, shared;
    };
    // SharedHint is listed for Swirl and then for TapToPlay: its last entry decides.
    const std::vector<Case> cases = {
        {TutorialType::TapToPlay, true, false, true},
        {TutorialType::Swirl, false, true, false},
        {TutorialType::None, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Set before the restart, because the level load is what picks the hints. Running all
        // kinds in one scene also proves that hints from the round before are turned off:
        // SharedHint goes from shown to hidden when Swirl follows TapToPlay.
        ui().tutorialType = c.type;
        game().RestartLevel();
        Step();
        EXPECT_EQ(Shown("Canvas/HUD/Tutorials/TapHint"), c.tap);
        EXPECT_EQ(Shown("Canvas/HUD/Tutorials/SwirlHint"), c.swirl);
        EXPECT_EQ(Shown("Canvas/HUD/Tutorials/SharedHint"), c.shared);
    }
}

TEST_F(UIControllerTest, CompletionShowsTheWinScreenAndFailureTheLoseScreen) {
    game().CompleteGame();
    EXPECT_FALSE(Shown("Canvas/HUD"));
    EXPECT_TRUE(Shown("Canvas/LevelEnd") && Shown("Canvas/LevelEnd/Win") && !Shown("Canvas/LevelEnd/Lose"));

    game().RestartLevel();
    Step();
    // A restart leaves the win screen's own state on, so losing has to turn Win off as well as
    // turn Lose on.
    game().LoseGame();
    EXPECT_FALSE(Shown("Canvas/HUD"));
    EXPECT_TRUE(Shown("Canvas/LevelEnd") && !Shown("Canvas/LevelEnd/Win") && Shown("Canvas/LevelEnd/Lose"));
}

TEST_F(UIControllerTest, EveryTouchStartOffTheUiHidesTheHints) {
    Tap(kBoard);
    EXPECT_FALSE(Shown("Canvas/HUD/Tutorials"));
    // Brings the hints back so that the second tap has something to hide.
    ui().ActivateTutorials(true);
    Tap(kBoard);
    EXPECT_FALSE(Shown("Canvas/HUD/Tutorials")) << "not only the first touch";
    EXPECT_TRUE(Shown("Canvas/HUD/TapToPlay")) << "nothing hides the tap-to-play hint by itself";
}

TEST_F(UIControllerTest, TheHapticsIconFollowsTheMuteFlag) {
    ui().MuteHaptic();
    EXPECT_EQ(Get<engine::Image>("Canvas/HapticIcon").color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    Get<game::HapticFeedbackController>("Haptics").MuteHaptic();
    ui().MuteHaptic();
    EXPECT_EQ(Get<engine::Image>("Canvas/HapticIcon").color, engine::Color::white());
}

TEST_F(UIControllerTest, TheModelsCompletionHidesTheHudAtOnce) {
    // Unlike CompleteGame(), this hides the HUD without bringing up the level-end screen.
    ui().DisableInGameUI();
    EXPECT_FALSE(Shown("Canvas/HUD"));
    EXPECT_FALSE(Shown("Canvas/LevelEnd"));
}

}  // namespace
