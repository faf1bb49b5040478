/*
 * Plays the level-end and HUD buttons by screen taps and checks the order of cover, level change
 * and reveal. Each test loads the scene, lets 0.2 s pass, ends the level if its button belongs to
 * a level-end screen, taps, and then reads the fade's alpha, the game data and the button's
 * enabled flag as time moves on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudSceneTest.h"
#include "platform/haptics/Haptics.h"

namespace {

class LevelEndButtonsTest : public game_tests::HudSceneTest {
protected:
    // Matches on the event's text, so other haptics recorded during a test do not change the
    // count.
    int Selections() const {
        int count = 0;
        for (const engine::HapticEvent& e : engine::Haptics::Recorded()) {
            count += e.Describe() == "preset Selection" ? 1 : 0;
        }
        return count;
    }
    engine::Button& Button(const std::string& path) { return Get<engine::Button>(path); }
};

TEST_F(LevelEndButtonsTest, ContinueFadesOutChangesTheLevelBehindTheCoverAndFadesIn) {
    LoadHud();
    StepSeconds(0.2);
    game().CompleteGame();
    Tap(kContinue);
    EXPECT_EQ(Selections(), 1);
    EXPECT_FALSE(Button("Canvas/LevelEnd/Win/Continue").enabled);

    StepSeconds(0.5);
    EXPECT_GT(fade().alpha(), 0.3f);
    EXPECT_LT(fade().alpha(), 1.0f);
    EXPECT_EQ(game().GetGameData().level, 0) << "the level changes only once the screen is covered";
    // The button is still disabled here, so the count of selection haptics has to stay at 1.
    Tap(kContinue);
    EXPECT_EQ(Selections(), 1) << "a second click does nothing";

    ASSERT_TRUE(StepUntil([&] { return game().GetGameData().level == 1; }));
    EXPECT_FLOAT_EQ(fade().alpha(), 1.0f);
    EXPECT_TRUE(game().isGameStarted());
    Step();
    EXPECT_TRUE(Shown("Canvas/HUD") && !Shown("Canvas/LevelEnd")) << "the HUD is back during the fade-in";
    EXPECT_TRUE(Button("Canvas/LevelEnd/Win/Continue").enabled);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(fade().alpha(), 0.0f);
    EXPECT_EQ(game().GetGameData().level, 1);
}

TEST_F(LevelEndButtonsTest, RetryReplaysTheSameLevelThroughTheFade) {
    LoadHud();
    StepSeconds(0.2);
    game().LoseGame();
    // Taken just before the tap, so that loads made by the setup do not count.
    const int loadsBefore = loadedLevels;
    Tap(kRetry);
    EXPECT_EQ(Selections(), 1);
    EXPECT_FALSE(Button("Canvas/LevelEnd/Lose/Retry").enabled);
    StepSeconds(1.1);
    EXPECT_EQ(game().GetGameData().AttemptCount, 2);
    EXPECT_EQ(game().GetGameData().level, 0);
    EXPECT_EQ(loadedLevels, loadsBefore + 1);
    EXPECT_TRUE(Button("Canvas/LevelEnd/Lose/Retry").enabled);
    EXPECT_TRUE(Shown("Canvas/HUD") && !Shown("Canvas/LevelEnd"));
}

TEST_F(LevelEndButtonsTest, TheHudRestartButtonIsNeverDisabledAndPlaysNoHaptic) {
    LoadHud();
    StepSeconds(0.2);
    Tap(kHudRestart);
    EXPECT_TRUE(Button("Canvas/HUD/Restart").enabled);
    EXPECT_EQ(Selections(), 0);
    StepSeconds(1.1);
    EXPECT_EQ(game().GetGameData().AttemptCount, 2);
    Tap(kHudRestart);
    StepSeconds(1.1);
    EXPECT_EQ(game().GetGameData().AttemptCount, 3);
}

TEST_F(LevelEndButtonsTest, WithoutTheFadeTheLevelChangesInTheClickFrame) {
    LoadHud("\"fadeOnComplete\": false");
    StepSeconds(0.2);
    game().CompleteGame();
    // Queued instead of tapped, so that the press frame can be checked on its own: the level is
    // still 0 after the first Step and 1 after the second.
    QueueTap(kContinue);
    Step();
    EXPECT_EQ(game().GetGameData().level, 0);
    Step();  // the release over the button is the click
    EXPECT_EQ(game().GetGameData().level, 1);
    EXPECT_EQ(fade().alpha(), 0.0f);
    StepSeconds(0.5);
    EXPECT_EQ(fade().alpha(), 0.0f) << "the cover is never touched";
}

}  // namespace
