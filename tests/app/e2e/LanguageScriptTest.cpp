/*
 * Checks which language a run speaks by reading the language code and label texts from its dumps.
 * One test names the language on the command line; the other sets only the locale environment and
 * compares an offscreen run with a headless one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameScriptTest.h"

namespace e2e {
namespace {

using nlohmann::json;

// The text a dump shows at `name`, empty when there is none.
std::string TextAt(const json& dump, const std::string& name) {
    // The first match wins. The dump must have "ui" and "texts": on a const json, operator[] does
    // not add a missing key.
    for (const json& t : dump["ui"]["texts"]) {
        if (t["name"] == name) return t["text"];
    }
    return {};
}

class LanguageScriptTest : public GameScriptTest {};

TEST_F(LanguageScriptTest, TheLanguageOptionPicksTheRunsLanguageAndAnUnknownOneIsEnglish) {
    struct Case {
        const char* code;
        const char* language;
        const char* addBlocks;
    };
    const Case cases[] = {{"ja", "ja", "ブロック追加"}, {"pt-BR", "pt-BR", "Mais blocos"}, {"tlh", "en", "Add Blocks"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The first dump comes before any wait and so catches the loading scene, the second the
        // board. These arguments replace the default ones, so the seed has to be given again.
        GameRun run = Play(std::string("dump\n") + kOnBoard + "dump\n", {"--seed", "1", "--language", c.code});
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(run.dumps.size(), 2u);
        EXPECT_EQ(run.dumps[0]["language"], c.language) << "the loading scene speaks it from the start";
        EXPECT_EQ(run.dumps[1]["language"], c.language);
        EXPECT_EQ(TextAt(run.dumps[1], "HUD/AddBlockButton/Label"), c.addBlocks) << run.dumps[1]["ui"]["texts"];
        EXPECT_EQ(run.dumps[1]["ui"]["missingGlyphs"], 0);
    }
}

// LC_ALL, LC_MESSAGES and LANGUAGE outrank LANG, so they are blanked; otherwise the settings of
// the machine running the test could win over German.
TEST_F(LanguageScriptTest, ARunInAWindowSpeaksTheSystemsLanguageAndAHeadlessOneEnglish) {
    // The software GL driver's blocks held at exit are not ours (as in the desktop sound test).
    const std::vector<std::string> german{"LANG=de_DE.UTF-8", "LC_ALL=", "LC_MESSAGES=", "LANGUAGE=",
                                          "ASAN_OPTIONS=detect_leaks=0"};
    const std::filesystem::path script = workDir() / "script.txt";
    std::ofstream(script) << kOnBoard << "dump\n";
    // Play would add --headless, so the script is written by hand and RunGame gets the full
    // argument list. No seed is needed, as only the language is compared.
    GameRun window = RunGame({"--offscreen", "--size", "360x640", "--data-dir", saveDir().string(), "--script",
                              script.string()}, {}, german);
    ASSERT_EQ(window.status, 0) << window.err;
    ASSERT_EQ(window.dumps.size(), 1u);
    EXPECT_EQ(window.dumps[0]["language"], "de");
    GameRun headless = RunGame({"--headless", "--data-dir", saveDir().string(), "--script", script.string()}, {}, german);
    ASSERT_EQ(headless.dumps.size(), 1u);
    EXPECT_EQ(headless.dumps[0]["language"], "en") << "a headless run's dump does not depend on the machine";
}

}  // namespace
}  // namespace e2e
