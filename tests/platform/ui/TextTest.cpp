/*
 * Lays out labels and checks line counts, break positions, widths, heights, glyph positions and
 * shrinking. No frame has to run between setting a field and reading the layout; asking for
 * Layout, lineCount or preferredHeight is enough. Expected widths come from WidthOf, which
 * measures with the same font, so the tests hold no numbers that belong to one font. The break
 * rules are tested first on single pairs of characters and then on a whole wrapped sentence.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "UiScene.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/LineBreaks.h"
#include "platform/ui/Text.h"

namespace ui_tests {
namespace {

using namespace engine;

class TextTest : public testing_support::UiScene {
protected:
    // A 40-unit label of `text` in a box `width` wide (in place of the scene's own Label).
    Text& Label(const std::string& text, float width, bool wrap = true) {
        // Named with its class because the Label of this fixture hides the inherited one.
        Text& label = UiScene::Label("Label", {width, 200});
        label.fontSize = 40;
        label.text = text;
        label.wrap = wrap;
        return label;
    }
    float WidthOf(const std::string& text) {
        // The box is far too wide for these short texts to wrap, so the first line holds the whole
        // text. An empty text has no lines, so it cannot be measured this way.
        Text& probe = Label(text, 100000);
        const float width = probe.Layout().lines().at(0).width;
        Destroy(probe.sceneObject());
        return width;
    }
};

TEST_F(TextTest, LinesBreakAtNewlinesAndWrapAtSpacesToTheWidth) {
    const float two = WidthOf("word word");
    const float five = WidthOf("abcde");
    ASSERT_GT(two, 0);
    struct Case {
        const char* text;
        float width;
        bool wrap;
        int lines;
    };
    // Widths just over and just under a measured one test both sides of the limit: at two + 1 a
    // pair of words fits and the three words make 2 lines, at two - 1 each word stands alone. A
    // newline at the end opens an empty last line, and newlines still break with wrap off.
    const Case cases[] = {
        {"", 1000, true, 0},
        {"one line", 1000, true, 1},
        {"a\nb\nc", 1000, true, 3},
        {"abc\n", 1000, true, 2},
        {"word word word", two + 1, true, 2},
        {"word word word", two - 1, true, 3},
        {"word     word", WidthOf("word") + 1, true, 2},  // spaces hang past the edge
        {"abcdefghij", five + 1, true, 2},                // a word longer than the line breaks inside
        {"abcdefghij", five + 1, false, 1},
        {"word word word\nword", two + 1, false, 2},
        {"<color=red>word</color> <b></b>word word", two + 1, true, 2},  // mark-up takes no room
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Label(c.text, c.width, c.wrap).lineCount(), c.lines);
    }
}

TEST_F(TextTest, TheShownTextHasNoMarkUpAndKeepsEveryCharacter) {
    // The text mixes characters of one, three and four bytes, so removing a tag at a wrong byte
    // position would show.
    Text& label = Label("<color=red>Prix</color> <size=9>5\xE2\x82\xAC</size> \xF0\x9F\x8E\x89 <b>x</b>", 1000);
    EXPECT_EQ(label.shownText(), "Prix 5\xE2\x82\xAC \xF0\x9F\x8E\x89 x");
    label.richText = false;
    EXPECT_EQ(label.shownText(), label.text) << "without mark-up the tags are what the player reads";
}

TEST(LineBreaksTest, JapaneseAndChineseBreakBetweenCharactersButNotAroundTheirMarks) {
    struct Case {
        char32_t before, after;
        bool may;
    };
    // The order within a pair matters: no break may follow an opening bracket, but one may follow
    // a closing bracket.
    const Case cases[] = {
        {U'列', U'を', true},   {U'タ', U'ッ', false},  // a small kana stays with the one before
        {U'ブ', U'ロ', true},   {U'ロ', U'ー', false},  // so does the long-vowel mark
        {U'ト', U'！', false},  {U'れ', U'、', false},  {U'た', U'。', false},
        {U'「', U'列', false},  {U'」', U'列', true},   {U'満', U'了', true},
        {U'1', U'つ', true},    {U'a', U'b', false},    {U'한', U'국', false},  // Korean breaks at spaces
        {U'列', U'!', false},
    };
    for (const Case& c : cases) {
        // The cast makes the trace show the code point as a number.
        SCOPED_TRACE(static_cast<int>(c.before));
        EXPECT_EQ(MayBreakBetween(c.before, c.after), c.may);
    }
}

TEST_F(TextTest, JapaneseWrapsBetweenCharactersAndNoLineStartsWithAClosingMark) {
    // The same sentence as the label below, held as code points so that it can be compared with
    // the glyphs.
    const std::u32string text = U"列をタップして、スタート！モデルを完成させよう。";
    const float one = WidthOf("\xE5\x88\x97");  // every character here is as wide in one face
    // Nine widths from 3.5 to 11.5 characters move the breaks through the sentence. The half
    // character keeps the limit away from a character's edge, where rounding could decide. The
    // sentence has 24 characters, so even the widest box needs more than one line.
    for (float chars = 3.5f; chars < 12; chars += 1) {
        SCOPED_TRACE(chars);
        Text& label = Label("列をタップして、スタート！モデルを完成させよう。", one * chars);
        const TextLayout& layout = label.Layout();
        EXPECT_GT(layout.lineCount(), 1);
        std::u32string joined;
        float baseline = 0;
        for (const PlacedGlyph& g : layout.glyphs()) {
            // A change of baseline marks the start of a line; the first glyph has no earlier
            // baseline to compare with, hence the check for empty.
            if (joined.empty() || g.baseline != baseline) {
                EXPECT_FALSE(MayNotStartLine(g.codepoint)) << "a line starts with U+" << std::hex
                                                           << static_cast<int>(g.codepoint);
                baseline = g.baseline;
            }
            joined += g.codepoint;
        }
        EXPECT_EQ(joined, text) << "nothing is lost or doubled at the breaks";
        for (const TextLine& line : layout.lines()) EXPECT_LE(line.width, one * chars + 1e-3f);
        Destroy(label.sceneObject());
    }
}

TEST_F(TextTest, LinesAreAsTallAsTheirLargestTextAndAlignInTheRectangle) {
    Text& plain = Label("x", 1000);
    // The size of 80 is twice the label's 40, so one large letter doubles the height of the whole
    // line.
    Text& big = Label("x<size=80>X</size>", 1000);
    EXPECT_NEAR(big.preferredHeight(), 2 * plain.preferredHeight(), 1e-3f);
    EXPECT_NEAR(Label("a\nb", 1000).preferredHeight(), 2 * plain.preferredHeight(), 1e-3f);

    struct Case {
        TextAnchor anchor;
        float expectedLeft;  // of the only line, relative to the pivot (the rectangle is 1000 wide)
    };
    // With the pivot in the middle, the rectangle runs from -500 to 500, so a word of width w
    // starts at -500, -w / 2 or 500 - w.
    const float w = WidthOf("word");
    for (const Case& c : {Case{TextAnchor::UpperLeft, -500}, Case{TextAnchor::MiddleCenter, -w / 2},
                          Case{TextAnchor::LowerRight, 500 - w}}) {
        Text& label = Label("word", 1000);
        label.alignment = c.anchor;
        ASSERT_FALSE(label.Layout().glyphs().empty());
        EXPECT_NEAR(label.Layout().glyphs().front().x, c.expectedLeft, 1e-3f);
    }
    Text& top = Label("word", 1000);
    Text& bottom = Label("word", 1000);
    bottom.alignment = TextAnchor::LowerLeft;
    // Baselines are measured upwards from the pivot, so a line at the top has a positive one and a
    // line at the bottom a negative one.
    EXPECT_GT(top.Layout().glyphs().front().baseline, 0);
    EXPECT_LT(bottom.Layout().glyphs().front().baseline, 0);
}

TEST_F(TextTest, ShrinkToFitSetsAnOverflowingTextSmallerAndLeavesAFittingOneAlone) {
    const float full = WidthOf("x2147483647");
    struct Case {
        float width;
        float height;
        bool shrinks;
    };
    const Case cases[] = {
        {full + 10, 200, false},
        {full * 0.4f, 200, true},  // too wide
        {full + 10, 20, true},     // too tall for one line at 40
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // Wrapping is off, so the text cannot escape to a second line and has to get smaller to
        // fit the width.
        Text& label = Label("x2147483647", c.width, false);
        // Replaces the height of 200 that Label gives, which the too-tall case needs.
        label.rectTransform().SetSizeDelta({c.width, c.height});
        label.shrinkToFit = true;
        const TextLayout& layout = label.Layout();
        ASSERT_EQ(layout.lineCount(), 1);
        EXPECT_LE(layout.lines()[0].width, c.width);
        EXPECT_LE(layout.height(), c.height);
        // The margin of 1% keeps rounding from passing as shrinking: an overflowing text must end
        // up clearly narrower than at size 40, a fitting one must not.
        EXPECT_EQ(layout.lines()[0].width < full * 0.99f, c.shrinks);
        EXPECT_EQ(label.fontSize, 40) << "the field stays as the scene set it";
        Destroy(label.sceneObject());
    }
}

TEST_F(TextTest, AFontFileThatIsNotAFontIsReportedAndTextStillLaysOut) {
    std::filesystem::create_directories(dataDir() / "fonts");
    // The bad file and the data path are in place before this test lays out its label, so the font
    // lookup meets the bad file. The newline must still give two lines.
    std::ofstream(dataDir() / "fonts" / "DejaVuSans.ttf") << "not a font";
    Application::SetDataPath(dataDir());
    Text& label = Label("a\nb", 1000);
    EXPECT_EQ(label.lineCount(), 2);
    EXPECT_TRUE(HasLog("is not a TrueType font"));
}

}  // namespace
}  // namespace ui_tests
