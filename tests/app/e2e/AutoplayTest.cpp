#include <gtest/gtest.h>

#include "GameScriptTest.h"

namespace e2e {
namespace {

using AutoplayTest = GameScriptTest;

TEST_F(AutoplayTest, TheBotPlaysFiftyLevelsHeadlessToTheEnd) {
    GameRun run =
        RunGame({"--headless", "--data-dir", saveDir().string(), "--seed", "1", "--autoplay", "50"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Fifty levels won and lost take the player well into the level list (the soak test plays past its end).
    EXPECT_GE(SavedRecord().value("level", -1), 20);
}

}  // namespace
}  // namespace e2e
