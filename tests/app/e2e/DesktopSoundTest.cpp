#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "BoardView.h"
#include "GameScriptTest.h"

namespace e2e {
namespace {

using DesktopSoundTest = GameScriptTest;

// The samples SDL's disk driver wrote: the float stereo frames the game asks for.
std::vector<float> Samples(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

TEST_F(DesktopSoundTest, ALevelPlayedInAWindowSoundsOnSdlsOutput) {
    GameRun board = Play(std::string(kOnBoard) + "dump\n");
    ASSERT_EQ(board.status, 0) << board.err;
    ASSERT_FALSE(board.dumps.empty());
    const std::optional<Move> pickUp =
        FindMove(BoardOf(board.dumps[0]), [](const Board& b, Move m) { return !b[m.from].blocks.empty(); });
    ASSERT_TRUE(pickUp);
    ClearSave();

    const std::filesystem::path script = workDir() / "pick-up.txt";
    std::ofstream(script) << kOnBoard << "tap-slot " << pickUp->from << "\nwait 0.5\n";
    const std::filesystem::path sound = workDir() / "sound.raw";
    const GameRun run =
        RunGame({"--offscreen", "--data-dir", saveDir().string(), "--seed", "1", "--script", script.string()}, {},
                {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + sound.string(),
                 // The software GL driver is unloaded at exit with blocks of its own still held, which the
                 // leak checker can no longer tell from ours.
                 "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_EQ(run.status, 0) << run.err;

    const std::vector<float> samples = Samples(sound);
    ASSERT_FALSE(samples.empty()) << "the desktop program opened no audio device";
    const auto loud = std::count_if(samples.begin(), samples.end(), [](float s) { return std::abs(s) > 1e-3f; });
    EXPECT_GT(loud, 100) << "picking a block up played nothing (" << samples.size() << " samples)";
}

}  // namespace
}  // namespace e2e
