/*
 * Checks how the game settles on a language and how the settings button changes it. The first test
 * feeds LanguageChoice::Decide a table of run, chosen and system languages. The fixture after it
 * loads a scene with a label and a language button, and follows a press through to the recorded
 * haptics, the text table, the label and the preferences file. The run and system languages are
 * set through static calls and outlast a test, so they are emptied again afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ControllerSceneTest.h"
#include "game/ui/LanguageChoice.h"
#include "game/ui/PreferencesFile.h"
#include "platform/engine/Engine.h"
#include "platform/haptics/Haptics.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextTable.h"

namespace game_tests {
namespace {

using game::LanguageChoice;

TEST(LanguageChoiceTest, TheRunsLanguageThenThePlayersThenTheSystemsThenEnglish) {
    const std::vector<std::string> available{"en", "de", "ja", "pt-BR"};
    struct Case {
        const char* run;
        const char* chosen;
        std::vector<std::string> system;
        const char* speaks;
    };
    // A region need not match: in the third row fi has no texts, and pt_PT.UTF-8 still finds pt-BR
    // by its language part. The last row shows that an unknown run language ends the search at
    // English, without going on to the player's de or the system's ja.
    const Case cases[] = {
        {"", "", {}, "en"},
        {"", "", {"ja-JP", "en-US"}, "ja"},
        {"", "", {"fi_FI.UTF-8", "pt_PT.UTF-8"}, "pt-BR"},
        {"", "", {"fi-FI", "C"}, "en"},
        {"", "de", {"ja-JP"}, "de"},
        {"", "xx", {"ja-JP"}, "ja"},  // a choice the game has no texts for counts as none
        {"ja", "de", {"pt-BR"}, "ja"},
        {"de-AT", "", {}, "de"},
        {"xx", "de", {"ja-JP"}, "en"},  // an unknown run language is English
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.run) + "/" + c.chosen);
        LanguageChoice::SetRunLanguage(c.run);
        LanguageChoice::SetSystemLanguages(c.system);
        EXPECT_EQ(LanguageChoice::Decide(c.chosen, available), c.speaks);
    }
    LanguageChoice::SetRunLanguage({});
    LanguageChoice::SetSystemLanguages({});
}

// The settings' language button beside a label that names a key, with the preferences it keeps.
class LanguageButtonTest : public ControllerSceneTest {
protected:
    // The shipped assets have the fonts the build cut for each language.
    void SetUp() override {
        // Events are still recorded without a backend, and Selections() counts them from that
        // record.
        engine::Haptics::SetBackend(nullptr);
        engine::Application::SetDataPath(BuiltAssetsDir());
    }
    void TearDown() override {
        // Both values are static, so a language or data path left here would reach the tests that
        // run next.
        LanguageChoice::SetSystemLanguages({});
        engine::Application::SetDataPath(AssetsDir());
    }
    void Open() {
        Load("[" + ControllerNodes() + R"(,
            {"name": "Haptics", "components": [{"type": "HapticFeedbackController", "minimumDurationBetweenHaptics": 0}]},
            {"name": "Preferences", "components": [{"type": "PreferencesController"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "Continue", "components": [{"type": "RectTransform", "sizeDelta": [600, 100]},
                {"type": "Text", "textKey": "end.continue"}]},
              {"name": "Language", "components": [{"type": "RectTransform", "sizeDelta": [124, 124]},
                {"type": "Image"}, {"type": "Button"}, {"type": "DropdownLanguage", "_languageButton": "Canvas/Language"}]}]}])");
        Step(2);
    }
    std::filesystem::path PreferencesPath() const { return dataDir() / game::PreferencesFile::kFileName; }
    std::string Shown() const { return Get<engine::Text>("Canvas/Continue").text; }
    std::string Language() const { return engine->Service<engine::TextTable>().language(); }
    int Selections() const {
        const auto recorded = engine::Haptics::Recorded();
        // Other haptic events may share the record, so only presets of the Selection kind count.
        return static_cast<int>(std::count_if(recorded.begin(), recorded.end(), [](const engine::HapticEvent& e) {
            return e.kind == engine::HapticEventKind::Preset && e.preset == engine::HapticPreset::Selection;
        }));
    }
};

TEST_F(LanguageButtonTest, EachPressBuzzesSpeaksTheNextLanguageAtOnceAndKeepsTheChoice) {
    Open();
    EXPECT_EQ(Shown(), "Continue");
    // The record may already hold events from opening the scene, so the press is measured as a
    // difference.
    const int before = Selections();
    Click("Canvas/Language");
    EXPECT_EQ(Selections(), before + 1);
    EXPECT_EQ(Language(), "de");
    EXPECT_EQ(Shown(), "Weiter");
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(PreferencesPath()))["language"], "de");

    // One press has already moved from the first language to the second, so size - 1 more presses
    // bring it round: with four languages, 2 to 3 to 4 to 1.
    const std::vector<std::string> languages = engine->Service<engine::TextTable>().languages();
    for (std::size_t i = 1; i < languages.size(); ++i) Click("Canvas/Language");
    EXPECT_EQ(Language(), "en") << "the last language goes round to the first";
    EXPECT_EQ(Shown(), "Continue");

    // Leaves de as the kept choice. It differs from the English that an empty system list gives,
    // so finding it after reopening proves that the file was read.
    Click("Canvas/Language");
    Open();  // the next run reads the choice back
    EXPECT_EQ(Language(), "de");
    EXPECT_EQ(Shown(), "Weiter");
}

TEST_F(LanguageButtonTest, APreferencesFileNamingAnUnknownLanguageIsLikeNoChoice) {
    // The file has to be there before Open(), because the scene reads it while starting. No texts
    // exist for tlh, so the system's ja-JP decides.
    std::ofstream(PreferencesPath()) << R"({"symbols": false, "language": "tlh"})";
    LanguageChoice::SetSystemLanguages({"ja-JP"});
    Open();
    EXPECT_EQ(Language(), "ja");
    EXPECT_EQ(Shown(), "次へ");
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game_tests
