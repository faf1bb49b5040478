/*
 * Writes save records at the ends of the integer range, runs the real program on them and reads
 * the record back to see that values stop at their limits and do not wrap round.
 */
#include <gtest/gtest.h>

#include <climits>

#include "GameScriptTest.h"

namespace e2e {
namespace {

using ExtremeRecordTest = GameScriptTest;

// Records edited to their edges play on, and every later start still works.
TEST_F(ExtremeRecordTest, ARecordAtTheEdgesPlaysOnAndStartsAgain) {
    // The record counts levels from zero, so one win reaches INT_MAX - 1, which is level
    // 2147483647 to the player. The money has room for 40 more.
    WriteRecord({{"level", INT_MAX - 2}, {"money", INT_MAX - 40}, {"HasTutorialShown", true}});
    const GameRun won = RunGame({"--headless", "--data-dir", saveDir().string(), "--seed", "1", "--autoplay", "3"});
    ASSERT_EQ(won.status, 0) << won.err;
    EXPECT_NE(won.err.find("Error: There is no level after level 2147483647\n"), std::string::npos) << won.err;
    EXPECT_EQ(SavedRecord()["level"], INT_MAX - 1) << "the level stops one short of the top";
    EXPECT_EQ(SavedRecord()["money"], INT_MAX) << "the money stops at the top";

    for (const int level : {INT_MAX, -1}) {
        SCOPED_TRACE(level);
        WriteRecord({{"level", level}});
        const GameRun again = RunGame({"--headless", "--data-dir", saveDir().string(), "--frames", "30"});
        EXPECT_EQ(again.status, 0) << again.err;
        // A negative level comes back as the first, and INT_MAX as the last level allowed.
        EXPECT_EQ(SavedRecord()["level"], level < 0 ? 0 : INT_MAX - 1);
    }
}

}  // namespace
}  // namespace e2e
