#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MainSceneFixture.h"
#include "game/core/GameController.h"
#include "game/core/SaveFile.h"
#include "game/core/SaveLoadController.h"
#include "game/levels/LevelController.h"

namespace {

// From the win to the next level, the record may hold the won level without its reward or the next level
// with it; the won level with its reward would be won and paid again.
class RewardWindowTest : public scenes_tests::MainSceneFixture {
protected:
    static constexpr double kTenth = 0.1;
    // Past the coins' landing (at most 1.7 s after the win), Continue's one-second fade and the next build.
    static constexpr double kWindow = 4.5;

    // A fresh engine and save with the main scene open, its first level won just now.
    game::GameController& FreshWin() {
        engine.reset();
        std::filesystem::remove(game::SaveLoadController::SavePath());
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{1});
        engine::SceneManager::Get().SetBuildList(levels::GameSession::BuildList());
        OpenMain();
        game::GameController& game = *game::GameController::Instance();
        _reward = game.GetLevelMoney();
        game.CompleteGame();
        return game;
    }

    // Checks the record on disk against the two states it may hold; returns "level money".
    std::string CheckRecord(double at) {
        const game::GameData saved = game::SaveFile::Read(game::SaveLoadController::SavePath());
        const bool notYetWon = saved.level == 0 && saved.money == 0;
        const bool nextWithReward = saved.level == 1 && saved.money == _reward && saved.AttemptCount == 1;
        EXPECT_TRUE(notYetWon || nextWithReward)
            << at << " s after the win: level " << saved.level << ", money " << saved.money;
        return std::to_string(saved.level) + " " + std::to_string(saved.money);
    }

    int _reward = 0;
};

TEST_F(RewardWindowTest, HidingAtEachTenthFromTheWinToTheNextLevelSavesTheRewardOnce) {
    // Continue pressed once the coins have landed, and at once while they are still flying.
    for (const double continueAt : {2.0, 0.1}) {
        SCOPED_TRACE(continueAt);
        game::GameController& game = FreshWin();
        ASSERT_GT(_reward, 0);
        std::string last;
        for (double t = 0; t < kWindow; t += kTenth) {
            if (t >= continueAt && t < continueAt + kTenth) Click("Canvas/LevelEnd/WinScreen/ContinueButton");
            // Going to the background and coming back both save.
            engine->SetApplicationPaused(true);
            last = CheckRecord(t);
            engine->SetApplicationPaused(false);
            StepSeconds(kTenth);
        }
        EXPECT_EQ(game.GetGameData().level, 1);
        EXPECT_EQ(game.GetGameData().money, _reward);
        EXPECT_EQ(last, "1 " + std::to_string(_reward)) << "the window ends in the next level with its reward";
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

TEST_F(RewardWindowTest, QuittingInTheWindowSavesTheRewardOnce) {
    struct Case {
        double continueAt;
        double quitAt;
    };
    // Coins flying; landed; in Continue's fade; Continue at once and the coins landing in the next level.
    const Case cases[] = {{9, 0.5}, {9, 2.0}, {2.0, 2.5}, {0.1, 1.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "continue at " << c.continueAt << ", quit at " << c.quitAt);
        FreshWin();
        for (double t = 0; t < c.quitAt; t += kTenth) {
            if (t >= c.continueAt && t < c.continueAt + kTenth) Click("Canvas/LevelEnd/WinScreen/ContinueButton");
            StepSeconds(kTenth);
        }
        engine->Shutdown();
        CheckRecord(c.quitAt);
    }
}

}  // namespace
