/*
 * Checks the colour arithmetic of the level tools from the bottom up: the CIEDE2000 formula, its
 * use under simulated colour blindness, the parsing of hex colours, and the palette check built on
 * them. Known colours and expected distances stand in for level files. The teal and pink pair runs
 * through several tests because it is clearly distinct in normal vision and almost one colour with
 * deuteranopia.
 */
#include <gtest/gtest.h>

#include "tools/levels/ColourDistance.h"
#include "tools/levels/PaletteCheck.h"

namespace {

using levels::Vision;

struct LabPair {
    levels::Lab x;
    levels::Lab y;
    double expected;
};

// Pairs from Sharma, Wu and Dalal's test data for CIEDE2000, chosen to cover hue wrap-around, a grey
// and large lightness differences.
TEST(ColourDistanceTest, Ciede2000MatchesThePublishedTestData) {
    const LabPair pairs[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{50.0, 2.5, 0.0}, {50.0, 3.2972, 0.0}, 1.0},
        {{50.0, 2.5, 0.0}, {50.0, 1.8634, 0.5757}, 1.0},
        {{50.0, 2.5, 0.0}, {61.0, -5.0, 29.0}, 22.8977},
        {{50.0, 2.4900, -0.0010}, {50.0, -2.4900, 0.0009}, 7.1792},
    };
    for (const LabPair& p : pairs) {
        EXPECT_NEAR(levels::Ciede2000(p.x, p.y), p.expected, 1e-4) << p.expected;
        // A distance must not depend on the order of its arguments, which the formula's hue
        // differences and averages could easily break.
        EXPECT_NEAR(levels::Ciede2000(p.y, p.x), p.expected, 1e-4) << "symmetric, " << p.expected;
    }
}

TEST(ColourDistanceTest, SimulatedDichromacyMergesWhatItShould) {
    const auto teal = *levels::ParseHexColour("#1FC8C8FF");
    const auto pink = *levels::ParseHexColour("#FF70C8");
    // Far apart for most players, nearly one colour with deuteranopia.
    EXPECT_GT(levels::ColourDistance(teal, pink, Vision::Normal), 50);
    // The tolerance accepts 1.3 to 1.5, so a changed simulation matrix shows up even if the pair
    // stays close.
    EXPECT_NEAR(levels::ColourDistance(teal, pink, Vision::Deuteranopia), 1.4, 0.1);
    const auto red = *levels::ParseHexColour("#FF0000");
    const auto green = *levels::ParseHexColour("#00FF00");
    EXPECT_LT(levels::ColourDistance(red, green, Vision::Protanopia),
              levels::ColourDistance(red, green, Vision::Normal) / 2);
    // Grey stays grey: the matrices keep white and black.
    const auto white = *levels::ParseHexColour("#FFFFFF");
    const auto black = *levels::ParseHexColour("#000000");
    // Black and white differ by the full lightness range of 100 in each kind of vision.
    for (Vision vision : levels::kVisions)
        EXPECT_NEAR(levels::ColourDistance(white, black, vision), 100, 0.5) << levels::VisionName(vision);
}

TEST(ColourDistanceTest, OnlyHexColoursRead) {
    // These cover a missing '#', five and seven digits, and letters outside A to F, in the colour
    // as well as in the alpha part.
    for (const char* bad : {"", "#", "#12345", "#1234567", "FF0000", "#GG0000", "#FF0000F", "#FF0000ZZ"})
        EXPECT_FALSE(levels::ParseHexColour(bad)) << bad;
    const auto colour = levels::ParseHexColour("#FF8000CC");
    ASSERT_TRUE(colour);
    EXPECT_DOUBLE_EQ(colour->r, 1.0);
    // Channels are the byte over 255 with no gamma step: 0x80 is 128, giving about 0.502.
    EXPECT_NEAR(colour->g, 128 / 255.0, 1e-12);
    EXPECT_DOUBLE_EQ(colour->b, 0.0);
}

TEST(PaletteCheckTest, EveryPairBelowItsMinimumIsReportedWithBothColours) {
    const auto faults = levels::PaletteCheck::FindFaults("Level03", {"#1FC8C8FF", "#FF70C8FF", "#0000FFFF"});
    // Three colours make three pairs, and only teal with pink falls short: about 1.4 against a
    // minimum of 10.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].rfind("Level03: ", 0), 0u) << faults[0];
    EXPECT_NE(faults[0].find("#1FC8C8FF and #FF70C8FF"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("deuteranopia (at least 10)"), std::string::npos) << faults[0];
    // An unreadable colour gives a single fault of its own and takes no part in the distances.
    EXPECT_EQ(levels::PaletteCheck::FindFaults("L", {"#FF0000FF", "red"}),
              std::vector<std::string>{"L: block colour \"red\" is not #RRGGBB[AA]"});
}

TEST(PaletteCheckTest, ClosestPairsGiveOnePairPerVision) {
    const auto pairs = levels::PaletteCheck::ClosestPairs({"#1FC8C8FF", "#FF70C8FF", "#000000FF"});
    ASSERT_EQ(pairs.size(), 3u);
    // Results follow the order of kVisions, so an index names the same vision in both.
    for (std::size_t i = 0; i < pairs.size(); ++i) EXPECT_EQ(pairs[i].vision, levels::kVisions[i]);
    EXPECT_EQ(pairs[1].a, "#1FC8C8FF");
    EXPECT_EQ(pairs[1].b, "#FF70C8FF");
    // One colour has no partner, so there is no closest pair to give.
    EXPECT_TRUE(levels::PaletteCheck::ClosestPairs({"#000000FF"}).empty());
}

}  // namespace
