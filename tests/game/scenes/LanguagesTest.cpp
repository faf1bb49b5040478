/*
 * Checks translations twice: first as data, comparing the keys of each language's text file with
 * the English ones and looking up each character in that language's fonts, then as laid out on
 * screen, opening the main scene per language, screen size and player screen and measuring the
 * labels. The language and the data path are set through static calls, not on the fixture's
 * engine, so the fixture's destructor has to put both back.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "LayoutScreens.h"
#include "MainSceneFixture.h"
#include "game/core/GameController.h"
#include "game/ui/LanguageChoice.h"
#include "game/ui/ScreenControls.h"
#include "game/ui/UIController.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFile.h"
#include "platform/ui/TextTable.h"
#include "platform/ui/Utf8Text.h"

namespace {

using engine::TextTable;
using scenes_tests::ScreenSize;

// Layout is in floats, so a line in a box 200 wide may measure up to 200.5 before it counts as too
// wide.
constexpr float kSlack = 0.5f;

// The game as the build ships it, with the fonts cut for each language, in the language under test.
class LanguagesTest : public scenes_tests::MainSceneFixture {
protected:
    LanguagesTest() { engine::Application::SetDataPath(BuiltAssetsDir()); }
    ~LanguagesTest() override {
        game::LanguageChoice::SetRunLanguage({});
        engine::Application::SetDataPath(AssetsDir());
    }
    std::vector<std::string> Languages() { return engine->Service<TextTable>().languages(); }
    static engine::TextMap TextsOf(const std::string& code) {
        engine::TextMap texts;
        std::string error;
        // ASSERT_TRUE needs a function returning void, so a failed read is recorded here and the
        // caller goes on with whatever the map holds.
        EXPECT_TRUE(engine::TextFile::Read(BuiltAssetsDir() / "texts" / (code + ".json"), texts, error)) << error;
        return texts;
    }
    static std::unique_ptr<engine::Font> Face(const std::filesystem::path& file) {
        std::string error;
        auto font = engine::Font::Load(BuiltAssetsDir() / file, error);
        EXPECT_TRUE(font) << error;
        return font;
    }
};

TEST_F(LanguagesTest, EveryLanguageHasEveryTextAndItsFontHasAGlyphForEveryCharacter) {
    const engine::TextMap english = TextsOf(TextTable::kEnglish);
    // Keeps the loop below from passing on an empty or shortened list. Adding a language means
    // raising this number.
    ASSERT_EQ(Languages().size(), 11u);
    for (const std::string& code : Languages()) {
        SCOPED_TRACE(code);
        const engine::TextMap texts = TextsOf(code);
        for (const auto& [key, text] : english) EXPECT_TRUE(texts.contains(key)) << key;
        // With the check above, equal sizes mean equal key sets: a file with one key more than
        // English passes every contains() but fails here.
        EXPECT_EQ(texts.size(), english.size());
        const std::filesystem::path own = engine->Service<TextTable>().FontFolder(code);
        // A language without a font folder of its own is checked against the two DejaVu faces.
        const std::vector<std::filesystem::path> faces =
            own.empty() ? std::vector<std::filesystem::path>{"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"}
                        : std::vector<std::filesystem::path>{own / "Regular.otf", own / "Bold.otf"};
        for (const std::filesystem::path& file : faces) {
            const auto font = Face(file);
            // Face() has already recorded the failure, and there is nothing to look glyphs up in.
            if (!font) continue;
            for (const auto& [key, text] : texts) {
                for (char32_t c : engine::DecodeUtf8(text)) {
                    // A newline breaks the line and is not drawn, so it needs no glyph.
                    if (c == U'\n') continue;
                    EXPECT_TRUE(font->Has(c)) << key << ": U+" << std::hex << static_cast<int>(c) << " has no glyph in "
                                              << file;
                }
            }
        }
    }
}

// Every screen the player meets, in every language, on the smallest and the largest screen of the layout
// test, with the largest money: each text shown is the language's, every character has a glyph, and the
// lines stay inside their label's box.
TEST_F(LanguagesTest, EveryTextStaysInsideItsBoxInEveryLanguage) {
    for (const std::string& code : Languages()) {
        // Chosen before OpenMain() so that the scene opens in this language; the assertion on
        // language() below confirms that it took effect.
        game::LanguageChoice::SetRunLanguage(code);
        const engine::TextMap texts = TextsOf(code);
        // Going by width times height, these are 1080 x 1920 and the 1536 x 2048 tablet, so the
        // taller phones are not run here.
        for (const ScreenSize* size : {&scenes_tests::SmallestScreen(), &scenes_tests::LargestScreen()}) {
            for (const scenes_tests::PlayerScreen& state : scenes_tests::kPlayerScreens) {
                SCOPED_TRACE(code + ", " + state.name + " at " + size->name);
                scenes_tests::UseScreen(*size);
                // Loading the scene anew for each state keeps a panel opened by the previous one
                // from staying up.
                OpenMain();
                game::GameController::Instance()->GetGameData().money = INT_MAX;
                // The amount was written straight into the game data, so the label has to be
                // refreshed by hand to show its ten digits.
                game::UIController::Instance()->SetMoneyText();
                if (state.button) Click(state.button);
                if (state.ending) (game::GameController::Instance()->*state.ending)();
                StepSeconds(state.settle);
                ASSERT_EQ(engine->Service<TextTable>().language(), code);
                const engine::FontService& fonts = engine->Service<engine::FontService>();
                const std::vector<game::ScreenText> shown = game::VisibleTexts();
                // Without labels the loop below would check nothing and pass.
                ASSERT_FALSE(shown.empty());
                for (const game::ScreenText& t : shown) {
                    engine::Text& label = *t.label;
                    // A label without a key has nothing to find in the table, but its size and
                    // glyphs are still checked.
                    if (!label.textKey.empty()) {
                        EXPECT_TRUE(texts.contains(label.textKey)) << t.name;
                    }
                    const engine::UiRect box = label.rectTransform().rect();
                    const engine::TextLayout& layout = label.Layout();
                    for (const engine::TextLine& line : layout.lines())
                        EXPECT_LE(line.width, box.width + kSlack) << t.name << " \"" << label.text << "\" is too wide";
                    EXPECT_LE(layout.height(), box.height + kSlack) << t.name << " \"" << label.text << "\" is too tall";
                    for (const engine::PlacedGlyph& g : layout.glyphs())
                        EXPECT_TRUE(fonts.Draws(g.codepoint, g.bold)) << t.name << " draws a box";
                }
            }
        }
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
