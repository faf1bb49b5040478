#include <gtest/gtest.h>

#include "GameScriptTest.h"

namespace e2e {
namespace {

using AutoplayTest = GameScriptTest;

TEST_F(AutoplayTest, TheBotPlaysFiftyLevelsHeadlessToTheEnd) {
    GameRun run =
        RunGame({"--headless", "--data-dir", saveDir().string(), "--seed", "1", "--autoplay", "50"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The game log's errors reach stderr; the only one of a good run is the SDK's ready call starting a
    // game that autoStart has already started.
    EXPECT_EQ(run.err, "Error: Game is already started.\n");
    // Fifty levels won and lost take the player well into the level list (the soak test plays past its end).
    EXPECT_GE(SavedRecord().value("level", -1), 20);
}

}  // namespace
}  // namespace e2e
