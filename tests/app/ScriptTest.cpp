/*
 * Checks the script parser, the help text and the command-line parser on plain strings, without
 * running an engine. A good script must give its commands in order, with their arguments and line
 * numbers; a bad one must give a message that names the first bad line, and no commands. The help
 * is compared with the parser's own command table rather than with a second list.
 */
#include <gtest/gtest.h>

#include "app/runner/RunnerOptions.h"
#include "app/runner/Script.h"
#include "app/runner/ScriptCommands.h"

namespace {

using runner::ParseScript;

TEST(ScriptTest, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
    const auto parsed = ParseScript(
        "# a comment\n\nwait 0.5\nframes 3\ntap 10 20.5  # trailing comment\ntap-slot 2\nclick Continue\n"
        "symbols on\nkey R\npause\nresume\nscreenshot out.png\ndump\nquit\n");
    // Stops the test on a parse error, since the lines below index into the commands.
    ASSERT_EQ(parsed.error, "");
    const std::string expected[] = {"wait",  "frames", "tap",    "tap-slot",   "click", "symbols",
                                    "key",   "pause",  "resume", "screenshot", "dump",  "quit"};
    // Must hold before the loop, which uses the expected count to index the parsed commands.
    ASSERT_EQ(parsed.commands.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(parsed.commands[i].type->name, expected[i]) << i;
    EXPECT_EQ(parsed.commands[2].line, 5);
    EXPECT_FLOAT_EQ(parsed.commands[2].y, 20.5f);
    EXPECT_EQ(parsed.commands[4].text, "Continue");
    EXPECT_TRUE(parsed.commands[5].on);
}

TEST(ScriptTest, TheFirstBadLineIsNamedByNumber) {
    // Pairs a script with the start of the message it must give. Where a command appears with
    // several bad values, each is a separate way to fail: missing, malformed or out of range.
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
        // Names other than the web's are refused.
        {"key Alpha1\n", "line 1: unknown key \"Alpha1\""},
        {"keydown Return\n", "line 1: unknown key \"Return\""},
        {"# ok\njump 3\n", "line 2: unknown command \"jump\""},
        {"dump now\n", "line 1: expected dump without arguments"},
        {"dump\nseed 3\n", "line 2: seed must come before every other command"},
        {"screenshot\n", "line 1: expected screenshot FILE"},
        {"symbols\n", "line 1: expected symbols on|off"},
        {"type\n", "line 1: expected type TEXT"},
        {"symbols on off\n", "line 1: expected symbols on|off"},
        {"symbols On\n", "line 1: expected symbols on or off, not \"On\""},
        {"screen 844x390\n", "line 1: expected screen WxH N"},
        {"screen 844x390 9\n", "line 1: expected screen WxH N"},
        {"screen 844x63 3\n", "line 1: expected screen WxH N"},
        {"screen 844-390 3\n", "line 1: expected screen WxH N"},
        // Numbers no counter holds are refused, not wrapped.
        {"frames 9223372036854775807\n", "line 1: expected frames N"},
        {"frames 1000000001\n", "line 1: expected frames N (0 to 1000000000)"},
        {"wait 1e12\n", "line 1: expected wait SECONDS (0 to 16666666)"},
        {"wait 16666666.5\n", "line 1: expected wait SECONDS (0 to 16666666)"},
        {"tap-slot 99999999999\n", "line 1: expected tap-slot I (0 to 999)"},
        {"tap 1e9 5\n", "line 1: expected tap X Y"},
        {"down 10 1 1\n", "line 1: expected down FINGER X Y (finger 0 to 9)"},
        {"seed 18446744073709551616\n", "line 1: expected seed N"},
        // What the script says is echoed with its control characters escaped.
        {"fly\x1b[2J\n", "line 1: unknown command \"fly\\x1B[2J\""},
        {"key \x07\"\n", "line 1: unknown key \"\\x07\\\"\""},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseScript(c.script);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. A case may therefore leave out the tail of a message, such as the allowed
        // range.
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << c.script << " gave " << parsed.error;
        // Good commands ahead of the bad line are dropped too: "dump" followed by "wait -1" leaves
        // nothing to run.
        EXPECT_TRUE(parsed.commands.empty());
    }
}

// The number is 2^64 - 1, which neither a signed 64-bit integer nor a double can hold exactly. One
// more is refused in the table above.
TEST(ScriptTest, ARecordedSeedKeepsAllSixtyFourBits) {
    const auto parsed = ParseScript("seed 18446744073709551615\ndump\n");
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.seed, 18446744073709551615u);
}

TEST(ScriptTest, TheHelpListsEveryOptionAndEveryCommandOfTheTables) {
    const std::string help = runner::RunnerHelp("voxelsort");
    for (const char* option : {"--headless", "--frames N", "--size WxH", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // Walking the table means that a command added to it is checked here without a change to the
    // test.
    for (const runner::ScriptCommandType& type : runner::ScriptCommandTable()) {
        // The space is added only when arguments follow, so tap is looked up as "tap X Y" and a
        // command without arguments by its name alone.
        const std::string form = std::string(type.name) + (*type.arguments ? " " : "") + type.arguments;
        // The blanks on both sides make the form match as an entry of its own; a bare "frames N"
        // would already be found inside "--frames N".
        EXPECT_NE(help.find("  " + form + " "), std::string::npos) << form;
        EXPECT_NE(help.find(type.help), std::string::npos) << form;
    }
}

TEST(ScriptTest, RunnerOptionsParseAndRefuseBadValues) {
    const auto good = runner::ParseRunnerOptions(
        {"--headless", "--dt", "0.02", "--seed", "7", "--frames", "10", "--autoplay", "3", "--data-dir", "/tmp/x",
         "--size", "1080x2340", "--dpr", "2.625"});
    // An assertion rather than an expectation, because the lines below dereference optionals that
    // a failed parse could leave empty.
    ASSERT_EQ(good.error, "");
    EXPECT_TRUE(good.options.headless);
    EXPECT_DOUBLE_EQ(*good.options.dt, 0.02);
    EXPECT_EQ(good.options.seed, 7u);
    EXPECT_EQ(*good.options.frames, 10);
    EXPECT_EQ(*good.options.autoplay, 3);
    EXPECT_EQ(good.options.size->width, 1080);
    EXPECT_EQ(good.options.size->height, 2340);
    EXPECT_DOUBLE_EQ(*good.options.dpr, 2.625);
    // Each inner list is a full command line that must fail by itself. The nan cases matter
    // because nan compares false with both ends of a range, so a test for "too small or too large"
    // alone would let it through.
    const std::vector<std::vector<std::string>> bad = {
        {"--dt", "0"}, {"--dt"}, {"--frames", "-1"}, {"--seed", "x"}, {"--autoplay", "0"}, {"--bogus"},
        {"--size", "1080"}, {"--size", "1080x"}, {"--size", "63x100"}, {"--size", "100x8193"}, {"--size", "-5x100"},
        {"--frames", "9223372036854775807"}, {"--frames", "1000000001"}, {"--autoplay", "1000001"},
        {"--seed", "-1"}, {"--dt", "nan"}, {"--dpr", "0.4"}, {"--dpr", "8.5"}, {"--dpr", "nan"}, {"--dpr", "inf"},
        {"--dpr", "two"}, {"--dpr"}};
    // The first argument is printed on failure, so no list may be empty.
    for (const auto& args : bad) EXPECT_NE(runner::ParseRunnerOptions(args).error, "") << args.front();
}

}  // namespace
