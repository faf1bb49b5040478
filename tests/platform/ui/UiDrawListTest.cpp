/*
 * Builds small canvases and reads back the flat list of quads that BuildUiDrawList makes from
 * them. The first test covers images: their order, their conversion to pixels and what is left
 * out. The second covers text: its quads, their colours and their texels in the atlas. On the
 * fixture's 540 x 1170 screen with a 1080 x 2340 canvas, expected pixels are reference units times
 * 0.5.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"

namespace ui_tests {
namespace {

using namespace engine;

using UiDrawListTest = testing_support::UiScene;

TEST_F(UiDrawListTest, ImagesComeBackToFrontInScreenPixelsAndHiddenOnesStayOut) {
    Image& back = Panel("Back", {}, {1080, 2340});
    back.color = Color::black();
    Image& card = Panel("Card", {0, 200}, {400, 200});
    card.cornerRadius = 24;
    card.sprite = "icons/coin.png";
    card.fillMethod = UiFill::Radial360;
    // Beyond a full fill: the quad must carry 1, not 1.5.
    card.fillAmount = 1.5f;
    Image& tilted = Panel("Tilted", {}, {100, 100}, &card.transform());
    tilted.rectTransform().SetPivot({0, 0});
    tilted.transform().SetLocalEulerAngles({0, 0, 30});
    // Three ways to be left out: a disabled object, a disabled component and a fully transparent
    // colour. Six images go in and three quads come out.
    Panel("Hidden", {}, {10, 10}).sceneObject().SetEnabled(false);
    Panel("Disabled", {}, {10, 10}).enabled = false;
    Panel("Clear", {}, {10, 10}).color = Color::clear();

    const UiDrawList& list = BuildUiDrawList();
    ASSERT_EQ(list.quads.size(), 3u);
    EXPECT_EQ(list.quads[0].color, Color::black());
    EXPECT_EQ(list.quads[0].width, 540);
    const UiQuad& q = list.quads[1];
    // The card's centre is 200 units above the canvas centre, at pixel (270, 585 + 100) = (270,
    // 685). Its size halves to 200 x 100, so its lower-left corner is (270 - 100, 685 - 50) =
    // (170, 635).
    EXPECT_FLOAT_EQ(q.x, 170);
    EXPECT_FLOAT_EQ(q.y, 635);
    EXPECT_FLOAT_EQ(q.width, 200);
    EXPECT_FLOAT_EQ(q.height, 100);
    EXPECT_FLOAT_EQ(q.cornerRadius, 12) << "radii scale with the canvas";
    EXPECT_EQ(q.sprite, "icons/coin.png");
    EXPECT_EQ(q.fill, UiFill::Radial360);
    EXPECT_EQ(q.fillAmount, 1.0f);
    const UiQuad& t = list.quads[2];
    EXPECT_NEAR(t.rotationDegrees, 30, 1e-3f);
    EXPECT_EQ(t.pivotX, 0);
    EXPECT_NEAR(t.x, 270, 1e-3f) << "turned about its pivot, which stays at the card's centre";
    EXPECT_NEAR(t.y, 685, 1e-3f);
}

TEST_F(UiDrawListTest, TextBecomesGlyphQuadsFromTheAtlasInsideItsRectangle) {
    RectTransform& box = Element("Label", {0, 0}, {600, 200});
    Text& label = box.sceneObject().AddComponent<Text>();
    label.text = "Hi <color=#00FF00>go</color>";
    label.fontSize = 60;
    label.color = Color{1, 1, 1, 0.5f};
    const UiDrawList& list = BuildUiDrawList();
    // The mark-up tags and the space give no quads, which leaves H, i, g and o, with the g at
    // index 2.
    ASSERT_EQ(list.quads.size(), 4u) << "one quad per visible character";
    ASSERT_NE(list.atlas, nullptr);
    const UiRect bounds = box.screenRect();
    for (const UiQuad& q : list.quads) {
        EXPECT_TRUE(q.glyph);
        EXPECT_GE(q.x, bounds.x);
        EXPECT_LE(q.x + q.width, bounds.xMax());
        EXPECT_LE(q.y + q.height, bounds.yMax() + 1e-3f);
        EXPECT_LT(q.u0, q.u1);
        EXPECT_LT(q.v0, q.v1);
        // The glyph's texels are drawn into the atlas.
        const auto& a = *list.atlas;
        // Scaling u and v by the atlas size gives texel columns and rows; pixels are stored row by
        // row.
        int covered = 0;
        for (int y = static_cast<int>(q.v0 * a.height); y < static_cast<int>(q.v1 * a.height); ++y) {
            for (int x = static_cast<int>(q.u0 * a.width); x < static_cast<int>(q.u1 * a.width); ++x) {
                covered += a.pixels[static_cast<std::size_t>(y * a.width + x)] > 0;
            }
        }
        EXPECT_GT(covered, 0);
    }
    EXPECT_EQ(list.quads[0].color, label.color);
    EXPECT_EQ(list.quads[2].color, (Color{0, 1, 0, 0.5f})) << "mark-up colour, faded with the label";
    // Glyphs at 30 px: about 30 px from the top of the first to the bottom of a descender-free one.
    EXPECT_NEAR(list.quads[0].height, 0.73f * 30, 3);

    // Copied before the rebuild, because list is a reference and its atlas is read again
    // afterwards.
    const std::uint64_t version = list.atlas->version;
    BuildUiDrawList();
    EXPECT_EQ(list.atlas->version, version) << "the same glyphs are not drawn again";
}

}  // namespace
}  // namespace ui_tests
