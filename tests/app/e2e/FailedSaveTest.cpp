#include <gtest/gtest.h>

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

}  // namespace
}  // namespace e2e
