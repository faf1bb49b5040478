/*
 * Checks the way from translated text files to labels: filling placeholders, parsing and refusing
 * files, choosing a language, and switching it while labels exist. The first tests run functions
 * over lists of inputs and need no scene. The table tests write their own language files into the
 * scene's data folder and point the application there, so they do not depend on the texts of the
 * game. Labels with a key are rewritten by SetLanguage itself, with no frame run in between.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "UiScene.h"
#include "platform/ui/LanguageMatch.h"
#include "platform/ui/TextFile.h"
#include "platform/ui/TextPattern.h"
#include "platform/ui/TextTable.h"

namespace ui_tests {
namespace {

using namespace engine;

TEST(TextPatternTest, PlaceholdersAreNamesInBracesAndStrayBracesAreFaults) {
    struct Case {
        const char* pattern;
        bool good;
        std::set<std::string> names;
    };
    // Names come back as a set, so {a}{b} {a} gives two. A digit, a space or nothing between the
    // braces is a fault, and so is a brace without its partner.
    const Case cases[] = {
        {"Level {level}", true, {"level"}},
        {"{level}. Stufe", true, {"level"}},
        {"x{money}", true, {"money"}},
        {"{a}{b} {a}", true, {"a", "b"}},
        {"no placeholder", true, {}},
        {"Level {level", false, {}},
        {"Level {}", false, {}},
        {"Level {le vel}", false, {}},
        {"Level {level2}", false, {}},
        {"Level level}", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::set<std::string> names;
        std::string error;
        EXPECT_EQ(TextPattern::Placeholders(c.pattern, names, error), c.good) << error;
        // Names are compared for good patterns alone; a bad one must leave a reason in error.
        if (c.good) EXPECT_EQ(names, c.names);
        else EXPECT_FALSE(error.empty());
    }
}

TEST(TextPatternTest, FillPutsEachArgumentInItsPlaceAndLeavesUnknownOnesAsWritten) {
    EXPECT_EQ(TextPattern::Fill("Level {level}", {{"level", "12"}}), "Level 12");
    EXPECT_EQ(TextPattern::Fill("{level}. Stufe", {{"level", "12"}}), "12. Stufe");
    EXPECT_EQ(TextPattern::Fill("{a}-{b}-{a}", {{"a", "1"}, {"b", "{a}"}}), "1-{a}-1");  // values are not read again
    EXPECT_EQ(TextPattern::Fill("x{money}", {}), "x{money}");
}

TEST(TextFileTest, RefusesABrokenFileWithItsKeyAndReason) {
    struct Case {
        const char* json;
        const char* error;  // empty: read
    };
    const Case cases[] = {
        {R"({"hud.level": "Level {level}", "hud.undo": "UNDO"})", ""},
        {R"({"hud.level": "Level {level"})", "lang.json: hud.level: a '{' opens no placeholder"},
        {R"({"hud.undo": 3})", "lang.json: hud.undo: is not a text"},
        {R"({"hud.undo": ""})", "lang.json: hud.undo: is empty"},
        {R"({"": "UNDO"})", "lang.json: : a key is empty"},
        {R"(["UNDO"])", "lang.json: is not a JSON object"},
        {R"({"hud.undo": "UNDO")", "lang.json: is not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        TextMap texts;
        std::string error;
        const bool read = TextFile::Parse(c.json, "lang.json", texts, error);
        EXPECT_EQ(read, *c.error == 0);
        // The one readable case holds two keys. For the others the expected text is compared with
        // the start of the message, so more detail may follow it.
        if (read) EXPECT_EQ(texts.size(), 2u);
        else EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(LanguageMatchTest, TheFirstWantedLanguageTheGameHasWins) {
    const std::vector<std::string> available{"en", "de", "ja", "pt-BR", "zh-Hans"};
    struct Case {
        std::vector<std::string> wanted;
        const char* match;
    };
    // The order of the wanted languages decides, not that of the available ones: ja-JP before
    // en-US gives ja although en is listed first. Letter case, underscores and endings such as
    // .UTF-8 or @euro do not matter, and another region is accepted, so pt_PT takes pt-BR. Chinese
    // is split by script: zh-TW does not take zh-Hans and passes on to de. No match gives an empty
    // string.
    const Case cases[] = {
        {{"ja"}, "ja"},
        {{"ja-JP", "en-US"}, "ja"},
        {{"en-US", "ja"}, "en"},
        {{"de_AT.UTF-8"}, "de"},
        {{"de_DE@euro"}, "de"},
        {{"pt-br"}, "pt-BR"},
        {{"pt_PT"}, "pt-BR"},
        {{"zh-CN"}, "zh-Hans"},
        {{"zh"}, "zh-Hans"},
        {{"zh-Hans-TW"}, "zh-Hans"},
        {{"zh-TW", "de"}, "de"},
        {{"zh-Hant"}, ""},
        {{"C", "POSIX", "fi-FI"}, ""},
        {{"../../etc"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // Calling front() on an empty vector is undefined, so the case without wanted languages
        // gets a name of its own.
        SCOPED_TRACE(c.wanted.empty() ? "nothing" : c.wanted.front());
        EXPECT_EQ(MatchLanguage(c.wanted, available), c.match);
    }
}

// A text table over a data folder of two languages, the second missing a text.
class TextTableTest : public testing_support::UiScene {
protected:
    TextTableTest() {
        const std::filesystem::path texts = dataDir() / "assets" / "texts";
        std::filesystem::create_directories(texts);
        Write(texts / "languages.json", R"([{"code": "en"}, {"code": "xx"}])");
        Write(texts / "en.json", R"({"hud.level": "Level {level}", "hud.undo": "UNDO"})");
        Write(texts / "xx.json", R"({"hud.level": "{level}. Stufe"})");
        Application::SetDataPath(dataDir() / "assets");
    }
    // The data path is static and outlives the test, so it is set back; otherwise later tests in
    // the same process would look into this folder.
    ~TextTableTest() override { Application::SetDataPath(AssetsDir()); }
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // call returns. An existing file is overwritten, which the broken-file test relies on.
    static void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }
    TextTable& table() { return engine->Service<TextTable>(); }
};

TEST_F(TextTableTest, KeyedLabelsFollowTheLanguageAndAMissingTextFallsBackToEnglishOnce) {
    Text& level = Label("Level", {600, 100});
    // The label keeps its key and arguments, so a language change can fill the new pattern with
    // the same 12.
    level.SetKey("hud.level", {{"level", "12"}});
    Text& undo = Label("Undo", {600, 100});
    undo.SetKey("hud.undo");
    EXPECT_EQ(level.text, "Level 12");
    EXPECT_EQ(table().languages(), (std::vector<std::string>{"en", "xx"}));

    ASSERT_TRUE(table().SetLanguage("xx"));
    EXPECT_EQ(table().language(), "xx");
    EXPECT_EQ(level.text, "12. Stufe");
    EXPECT_EQ(undo.text, "UNDO");
    EXPECT_EQ(table().Get("hud.undo"), "UNDO");
    // Both the label and the Get above ask for the missing text, yet a single warning is logged.
    EXPECT_EQ(CountLog("The xx texts have no hud.undo", LogType::Warning), 1);

    // An unknown key comes back as its own text, and the miss is logged as an error rather than a
    // warning.
    EXPECT_EQ(table().Get("hud.nothing"), "hud.nothing");
    EXPECT_EQ(CountLog("There is no text for the key hud.nothing", LogType::Error), 1);

    EXPECT_FALSE(table().SetLanguage("qq"));
    EXPECT_EQ(table().language(), "xx");
    ASSERT_TRUE(table().SetLanguage("en"));
    EXPECT_EQ(level.text, "Level 12");
    // Plain text takes the key away; a label still keyed would show UNDO after the switch below.
    undo.SetPlainText("typed");
    ASSERT_TRUE(table().SetLanguage("xx"));
    EXPECT_EQ(undo.text, "typed");
}

TEST_F(TextTableTest, ABrokenLanguageFileKeepsTheLanguageThereWas) {
    // Replaces the good file before the switch. The failed switch must leave the en texts usable,
    // so they may not be dropped before the new file has been read.
    Write(dataDir() / "assets" / "texts" / "xx.json", "{broken");
    EXPECT_FALSE(table().SetLanguage("xx"));
    EXPECT_EQ(table().language(), "en");
    EXPECT_EQ(table().Get("hud.undo"), "UNDO");
    EXPECT_EQ(CountLog("The texts of xx cannot be used", LogType::Error), 1);
}

}  // namespace
}  // namespace ui_tests
