#include <gtest/gtest.h>

#include "app/runner/RunnerOptions.h"
#include "app/runner/Script.h"

namespace {

using runner::ParseScript;
using Kind = runner::ScriptCommand::Kind;

TEST(ScriptTest, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
    const auto parsed = ParseScript(
        "# a comment\n\nwait 0.5\nframes 3\ntap 10 20.5  # trailing comment\ntap-slot 2\nclick Continue\n"
        "key R\npause\nresume\nscreenshot out.png\ndump\nquit\n");
    ASSERT_EQ(parsed.error, "");
    const Kind expected[] = {Kind::Wait, Kind::Frames, Kind::Tap, Kind::TapSlot, Kind::Click, Kind::Key, Kind::Pause,
                             Kind::Resume, Kind::Screenshot, Kind::Dump, Kind::Quit};
    ASSERT_EQ(parsed.commands.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(parsed.commands[i].kind, expected[i]) << i;
    EXPECT_EQ(parsed.commands[2].line, 5);
    EXPECT_FLOAT_EQ(parsed.commands[2].y, 20.5f);
    EXPECT_EQ(parsed.commands[4].text, "Continue");
}

TEST(ScriptTest, TheFirstBadLineIsNamedByNumber) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait\n", "line 1: expected wait SECONDS"},
        {"dump\nwait -1\n", "line 2: expected wait SECONDS"},
        {"frames 2.5\n", "line 1: expected frames N"},
        {"tap 1\n", "line 1: expected tap X Y"},
        {"tap a b\n", "line 1: expected tap X Y"},
        {"tap-slot -1\n", "line 1: expected tap-slot I"},
        {"key Banana\n", "line 1: unknown key \"Banana\""},
        {"# ok\njump 3\n", "line 2: unknown command \"jump\""},
        {"dump now\n", "line 1: expected dump without arguments"},
        {"dump\nseed 3\n", "line 2: seed must come before every other command"},
        {"screenshot\n", "line 1: expected screenshot FILE"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseScript(c.script);
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << c.script << " gave " << parsed.error;
        EXPECT_TRUE(parsed.commands.empty());
    }
}

TEST(ScriptTest, RunnerOptionsParseAndRefuseBadValues) {
    const auto good = runner::ParseRunnerOptions(
        {"--headless", "--dt", "0.02", "--seed", "7", "--frames", "10", "--autoplay", "3", "--data-dir", "/tmp/x",
         "--size", "1080x2340"});
    ASSERT_EQ(good.error, "");
    EXPECT_TRUE(good.options.headless);
    EXPECT_DOUBLE_EQ(*good.options.dt, 0.02);
    EXPECT_EQ(good.options.seed, 7u);
    EXPECT_EQ(*good.options.frames, 10);
    EXPECT_EQ(*good.options.autoplay, 3);
    EXPECT_EQ(good.options.size->width, 1080);
    EXPECT_EQ(good.options.size->height, 2340);
    const std::vector<std::vector<std::string>> bad = {
        {"--dt", "0"}, {"--dt"}, {"--frames", "-1"}, {"--seed", "x"}, {"--autoplay", "0"}, {"--bogus"},
        {"--size", "1080"}, {"--size", "1080x"}, {"--size", "63x100"}, {"--size", "100x8193"}, {"--size", "-5x100"}};
    for (const auto& args : bad) EXPECT_NE(runner::ParseRunnerOptions(args).error, "") << args.front();
}

}  // namespace
