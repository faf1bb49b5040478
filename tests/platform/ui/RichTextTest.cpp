/*
 * Checks the text helpers that need no engine: splitting mark-up into styled runs, reading colour
 * values, and decoding or shortening UTF-8. The tests call plain functions and compare whole
 * results. Bad input is expected to give a defined result in each case: a broken tag stays in the
 * text, an unknown colour gives no value, and broken bytes become replacement characters.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"
#include "platform/ui/Utf8Text.h"

namespace {

using namespace engine;

constexpr Color kRed{1, 0, 0, 1};

// An empty colour or size means that the mark-up sets none, which differs from setting a default
// value.
TextRun Styled(std::u32string text, std::optional<Color> color = {}, std::optional<float> size = {},
               bool bold = false) {
    return TextRun{std::move(text), color, size, bold};
}

TEST(RichTextTest, MarkupSplitsTextIntoStyledRuns) {
    struct Case {
        const char* markup;
        std::vector<TextRun> expected;
    };
    // A closing tag returns to the style outside it, so c after the inner size is red again with
    // no size. Italic tags are removed without leaving a style, and neighbouring text of equal
    // style joins into one run, as in " slanted".
    const Case cases[] = {
        {"plain", {Styled(U"plain")}},
        {"<color=#FF0000>red</color> plain", {Styled(U"red", kRed), Styled(U" plain")}},
        {"<color=red>WARNING: </color>abc", {Styled(U"WARNING: ", kRed), Styled(U"abc")}},
        {"<color=\"red\">q</color>", {Styled(U"q", kRed)}},
        {"<size=7>small</size>", {Styled(U"small", {}, 7.0f)}},
        {"<color=red>a<size=20>b</size>c</color>",
         {Styled(U"a", kRed), Styled(U"b", kRed, 20.0f), Styled(U"c", kRed)}},
        {"<b>bold</b> <i>slanted</i>", {Styled(U"bold", {}, {}, true), Styled(U" slanted")}},
        {"<color=red>unclosed", {Styled(U"unclosed", kRed)}},
        {"ab\n<size=7>trace</size>", {Styled(U"ab\n"), Styled(U"trace", {}, 7.0f)}},
        // What is not a tag, or closes nothing, is text.
        {"<color=#GG0000>x</color>", {Styled(U"<color=#GG0000>x</color>")}},
        {"a < b > c", {Styled(U"a < b > c")}},
        {"</size>alone", {Styled(U"</size>alone")}},
        {"<size=0>x", {Styled(U"<size=0>x")}},
        {"<blink>x", {Styled(U"<blink>x")}},
        {"<b", {Styled(U"<b")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(ParseRichText(c.markup), c.expected);
    }
}

TEST(RichTextTest, ColoursComeInHexFormsAndByName) {
    struct Case {
        const char* value;
        std::optional<Color> expected;
    };
    // Short forms double each digit, so #F80 is FF8800, and a missing alpha means opaque.
    // "#-12345" has six characters after the #, so a length check alone would let it through; the
    // sign must be refused too.
    const Case cases[] = {
        {"#FF8000", Color::FromRgba8(0xFF8000FF)},
        {"#ff800080", Color::FromRgba8(0xFF800080)},
        {"#F80", Color::FromRgba8(0xFF8800FF)},
        {"#F808", Color::FromRgba8(0xFF880088)},
        {"yellow", Color{1, 1, 0, 1}},
        {"White", Color{1, 1, 1, 1}},
        {"#12345", std::nullopt},
        {"#-12345", std::nullopt},
        {"#", std::nullopt},
        {"chartreuse", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ParseMarkupColor(c.value), c.expected);
    }
}

TEST(RichTextTest, BrokenUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("h\xC3\xA9!"), U"h\u00E9!");
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x99\x82"), U"\U0001F642");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(DecodeUtf8("a\xFF"
                         "b"),
              U"a\uFFFDb");
    EXPECT_EQ(DecodeUtf8("\xC3"), U"\uFFFD") << "cut short";
    // An invalid sequence gives one replacement character as a whole, not one for each of its
    // bytes: two bytes here and three for the surrogate below.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD") << "overlong";
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD") << "a surrogate";

    // The characters take 1, 2 and 4 bytes, and each call must remove one whole character. The
    // last call meets an empty string and must leave it empty.
    std::string typed = "a\xC3\xA9\xF0\x9F\x99\x82";
    EraseLastCodePoint(typed);
    EXPECT_EQ(typed, "a\xC3\xA9");
    EraseLastCodePoint(typed);
    EXPECT_EQ(typed, "a");
    EraseLastCodePoint(typed);
    EraseLastCodePoint(typed);
    EXPECT_EQ(typed, "");
}

}  // namespace
