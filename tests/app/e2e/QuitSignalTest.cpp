#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "GameScriptTest.h"

namespace e2e {
namespace {

using QuitSignalTest = GameScriptTest;

// Ctrl-C in a terminal, or a CI job's timeout, ends a run as quitting does: the last save is written.
TEST_F(QuitSignalTest, SigintAndSigtermEndARunWithTheQuitSave) {
    struct Case {
        const char* mode;
        int signal;
    };
    const Case cases[] = {{"--headless", SIGINT}, {"--headless", SIGTERM}, {"--offscreen", SIGINT}, {"--offscreen", SIGTERM}};
    const std::filesystem::path script = workDir() / "long.txt";
    std::ofstream(script) << kOnBoard << "dump\nwait 100000\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << strsignal(c.signal));
        ClearSave();
        const ProgramResult run =
            RunProgramAndSignal(Program(), {c.mode, "--data-dir", saveDir().string(), "--script", script.string()},
                                NextRunDir(), c.signal,
                                // The software GL driver keeps blocks of its own at exit, which the leak
                                // checker can no longer tell from ours.
                                {"SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
        EXPECT_EQ(run.status, 0) << run.err;
        // Only a save after the first one, which a new record gets at creation, carries the version.
        EXPECT_FALSE(SavedRecord()["version"].is_null()) << "the quit save was written";
    }
}

}  // namespace
}  // namespace e2e
