#include <gtest/gtest.h>

#include "GameScriptTest.h"

namespace e2e {
namespace {

using nlohmann::json;
using LevelFlowScriptTest = GameScriptTest;

TEST_F(LevelFlowScriptTest, ABotWinGoesThroughTheWinScreenToLevelTwoAndTheSaveFileKeepsIt) {
    // The bot plays the first level to its win; the replay of that run then takes the win screen over.
    const std::filesystem::path recording = workDir() / "win.txt";
    const GameRun won = Play("", {"--seed", "1", "--autoplay", "1", "--record", recording.string()});
    ASSERT_EQ(won.status, 0) << won.err;
    ClearSave();
    const GameRun run =
        Play(RecordingThen(recording, "dump\nwait 5.5\ndump\nclick ContinueButton\nwait 2.5\ndump\n"), {});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u);

    const json& complete = run.dumps[0];
    EXPECT_EQ(complete["finished"], true);
    EXPECT_EQ(complete["voxels"]["paid"], complete["voxels"]["total"]);
    EXPECT_EQ(complete["camera"], "Camera2");
    EXPECT_EQ(complete["ui"]["inGame"], false) << "the HUD goes as the model completes";
    EXPECT_EQ(complete["ui"]["win"], false) << "the win screen waits for the model's show";

    const json& winScreen = run.dumps[1];
    EXPECT_EQ(winScreen["ui"], json({{"inGame", false}, {"levelEnd", true}, {"win", true}, {"lose", false}}));
    EXPECT_EQ(winScreen["started"], false);
    EXPECT_EQ(winScreen["sdk"], json::parse(R"([{"event": "completed", "level": 1}])"));

    const json& next = run.dumps[2];
    EXPECT_EQ(next["level"], 1);
    EXPECT_EQ(next["levelText"], "Level 2");
    EXPECT_EQ(next["attempt"], 1);
    EXPECT_EQ(next["started"], true);
    EXPECT_EQ(next["finished"], false);
    EXPECT_EQ(next["camera"], "Camera1");
    EXPECT_EQ(next["voxels"]["paid"], 0);
    EXPECT_EQ(next["ui"], json({{"inGame", true}, {"levelEnd", false}, {"win", false}, {"lose", false}}));
    EXPECT_EQ(next["sdk"], json::parse(R"([{"event": "started", "level": 2}])"));

    const json saved = SavedRecord();
    EXPECT_EQ(saved.value("level", -1), 1);
    EXPECT_EQ(saved.value("AttemptCount", -1), 1);
    EXPECT_EQ(saved.value("HasTutorialShown", false), true) << "the first level's tutorial ran to its end";
}

}  // namespace
}  // namespace e2e
