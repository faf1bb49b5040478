#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "GameScriptTest.h"

namespace e2e {
namespace {

using FailedSaveTest = GameScriptTest;

TEST_F(FailedSaveTest, ARunWhoseLastSaveFailedExitsNonZeroAndSaysWhy) {
    // A folder where the save's temporary file must go: every save is refused.
    std::filesystem::create_directories(saveDir() / "QuenwickGames.zastel.tmp");
    const GameRun failed = RunGame({"--headless", "--data-dir", saveDir().string(), "--frames", "30"});
    EXPECT_NE(failed.status, 0);
    EXPECT_NE(failed.err.find("the last save failed: cannot create"), std::string::npos) << failed.err;

    std::filesystem::remove(saveDir() / "QuenwickGames.zastel.tmp");
    const GameRun saved = RunGame({"--headless", "--data-dir", saveDir().string(), "--frames", "30"});
    EXPECT_EQ(saved.status, 0) << saved.err;
}

// A save the program cannot read (here a folder in its place) is not damage: it stays as it is, the run
// says on screen, in its dump and on stderr that it is not saving, and fails.
TEST_F(FailedSaveTest, ASaveThatCannotBeReadIsLeftAloneAndTheRunSaysItIsNotSaving) {
    const std::filesystem::path save = saveDir() / "QuenwickGames.zastel";
    std::filesystem::create_directories(save / "inside");
    const GameRun run = Play(std::string(kOnBoard) + "key D\ndump\n");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("Error: Cannot read the save file " + save.string() + ": Is a directory; it is left as it is"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("error: the last save failed: the save file " + save.string() +
                           " could not be read (Is a directory), so it is left as it is"),
              std::string::npos)
        << run.err;
    ASSERT_EQ(run.dumps.size(), 1u);
    EXPECT_EQ(run.dumps[0]["storage"].get<std::string>().rfind("not saving: the save file", 0), 0u)
        << run.dumps[0]["storage"];
    const auto& layout = run.dumps[0]["ui"]["layout"];
    EXPECT_TRUE(std::any_of(layout.begin(), layout.end(),
                            [](const nlohmann::json& c) { return c["name"] == "StorageNotice/Panel"; }));
    EXPECT_TRUE(std::filesystem::is_directory(save / "inside")) << "nothing deleted or saved over it";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saveDir()), {}), 1) << "nothing kept aside";

    std::filesystem::remove_all(save);
    const GameRun saved = Play(std::string(kOnBoard) + "dump\n");
    EXPECT_EQ(saved.status, 0) << saved.err;
    ASSERT_EQ(saved.dumps.size(), 1u);
    EXPECT_EQ(saved.dumps[0]["storage"], "saving");
}

}  // namespace
}  // namespace e2e
