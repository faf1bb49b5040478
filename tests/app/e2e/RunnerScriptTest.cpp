/*
 * Starts the real game program with scripts and command lines and judges it by exit status, error
 * text and state dumps. The refusal tests are tables of inputs with the message each must give:
 * status 2 means the input was rejected up front, status 1 that a command failed while the script
 * ran. The remaining tests expect status 0 and compare dumped JSON. Tests that dump check the
 * status and the number of dumps before they index into them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameScriptTest.h"

namespace e2e {
namespace {

using RunnerScriptTest = GameScriptTest;

TEST_F(RunnerScriptTest, ABadLineStopsTheScriptBeforeAnythingRuns) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"dump\nfly away\n", "line 2: unknown command \"fly\""},
        {"dump\n# a comment\n\nframes -3\n", "line 4: expected frames N"},
        {"dump\ntap 10\n", "line 2: expected tap X Y"},
        {"dump\nkey Hyper\n", "line 2: unknown key \"Hyper\""},
        {"dump\ndump\nseed 4\n", "line 3: seed must come before every other command"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        GameRun run = Play(c.script);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        // Each script opens with a valid dump, so any output here would show that a line ran
        // before the bad one was found.
        EXPECT_EQ(run.out, "") << "the whole script is checked before its first line runs";
    }
}

TEST_F(RunnerScriptTest, ALineThatCannotBeCarriedOutEndsTheRunWithItsLineNumber) {
    struct Case {
        std::string script;
        const char* error;
    };
    const std::string onBoard = kOnBoard;
    const Case cases[] = {
        {onBoard + "tap-slot 40\n", "line 2: there is no slot 40 in the current level"},
        {onBoard + "\nclick ContinueButton\n",
         "line 3: there is no active UI element named \"ContinueButton\""},
        {"screenshot x.png\n", "line 1: there is nothing to take a picture of in --headless mode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        GameRun run = Play(c.script);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
}

TEST_F(RunnerScriptTest, ABadCommandLineIsOneEscapedErrorLineAndStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The frame count is the largest signed 64-bit value: it parses as a number, so it is the
    // range check that has to refuse it. Messages that hold a path are matched by a fixed part
    // only.
    const Case cases[] = {
        {{"--frames", "9223372036854775807"}, "error: --frames needs a count of frames, 0 to 1000000000\n"},
        {{"--script", workDir().string()}, "is a directory, not a file\n"},
        {{"--script", (workDir() / "missing.txt").string()}, "error: cannot read the script"},
        {{"--size", "0x0"}, "error: --size needs WIDTHxHEIGHT in pixels, each from 64 to 8192\n"},
        {{"--colour\x1b[31m"}, "error: unknown option \"--colour\\x1B[31m\" (see --help)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        std::vector<std::string> args = {"--headless", "--data-dir", saveDir().string()};
        // The case's options come after the common ones, so each run has a valid mode and save
        // folder and fails for the tested option alone.
        args.insert(args.end(), c.args.begin(), c.args.end());
        GameRun run = RunGame(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        // Exactly one newline means one line of error, with no usage text after it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << "no raw control character reaches the terminal";
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(RunnerScriptTest, AReplayOfARecordingEndsInTheSameState) {
    const std::filesystem::path recording = workDir() / "recording.txt";
    GameRun first = Play(std::string(kOnBoard) +
                             "tap-slot 0\ntap-slot 1\nwait 0.5\nclick AddBlockButton\nwait 0.4\n"
                             "tap-slot 2\ntap 200 300\nwait 0.2\nkey R\nwait 0.3\ntap-slot 3\ndump\n",
                         {"--seed", "7", "--record", recording.string()});
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(first.dumps.size(), 1u);
    // The first run may have changed the save; without clearing it the replay would start from a
    // different state.
    ClearSave();

    // The recording brings its own seed.
    GameRun second = Play(RecordingThen(recording, "dump\n"), {});
    ASSERT_EQ(second.status, 0) << second.err;
    // The first script ended in a dump as well, so a count of one also shows that the recording
    // does not repeat it.
    ASSERT_EQ(second.dumps.size(), 1u);
    EXPECT_EQ(second.dumps[0], first.dumps[0]);
}

TEST_F(RunnerScriptTest, TypedTextReachesTheTextFieldBeingEdited) {
    // The debug panel's field: opened with the backquote, edited after a press on it.
    GameRun run = Play(std::string(kOnBoard) +
                       "key Backquote\nwait 0.5\nclick DebugField\nwait 0.2\ntype add   money\nwait 0.2\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u);
    // The three spaces typed between the words are expected as one. The search compares whole JSON
    // objects, so the entry must have this name and text and no other keys.
    const nlohmann::json typed{{"name", "Debug/DebugPanel/DebugField/Text"}, {"text", "add money"}};
    const nlohmann::json& texts = run.dumps[0]["ui"]["texts"];
    EXPECT_NE(std::find(texts.begin(), texts.end(), typed), texts.end()) << texts;
}

}  // namespace
}  // namespace e2e
