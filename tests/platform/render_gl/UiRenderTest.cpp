/*
 * Draws canvas elements and checks their pixels against the rectangles the layout reports.
 * Elements are placed in canvas units, while screenRect gives pixels with y going up, the same
 * direction as the rows of a frame. Tests therefore render first and then take sample points from
 * the element's own rectangle. Flat panels are held to a tight colour tolerance, sprites and text
 * to a looser one.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "UiScene.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/render_gl/Screenshot.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace render_tests {
namespace {

using engine::Color;
using engine::UiRect;
using engine::Vector2;

const Color kPanel = Color::FromRgba8(0xE84A5FFF);
const Color kInk = Color::FromRgba8(0x1B2A4EFF);
const Color kTop = Color::FromRgba8(0x2ECC71FF);
const Color kBottom = Color::FromRgba8(0x3D5AFEFF);

// A 1080 x 2340 canvas on the 432 x 936 window: one reference unit is 0.4 pixels.
class UiRenderTest : public RenderFixture {
protected:
    UiRenderTest() : canvas(engine::SceneObject::Create("Canvas").AddComponent<engine::Canvas>()) {}

    engine::RectTransform& Element(const std::string& name, Vector2 position, Vector2 size) {
        return testing_support::AddElement(name, position, size, canvas.transform());
    }
    // A sprite whose top half is one colour and bottom half another, to see which way up it is drawn.
    void WriteTwoToneSprite(const std::string& file) {
        // Four bytes per pixel in the order red, green, blue, alpha; the pixel at x = 2, y = 1
        // starts at byte 40.
        engine::FramePixels image{8, 8, std::vector<std::uint8_t>(8 * 8 * 4)};
        for (int y = 0; y < 8; ++y) {
            const Color c = y >= 4 ? kTop : kBottom;  // rows go up from the bottom
            for (int x = 0; x < 8; ++x) {
                const auto i = static_cast<std::size_t>((y * 8 + x) * 4);
                // Adding a half before the cast rounds to the nearest step; plain truncation could
                // lose one to float error.
                image.rgba[i] = static_cast<std::uint8_t>(c.r * 255 + 0.5f);
                image.rgba[i + 1] = static_cast<std::uint8_t>(c.g * 255 + 0.5f);
                image.rgba[i + 2] = static_cast<std::uint8_t>(c.b * 255 + 0.5f);
                image.rgba[i + 3] = 255;
            }
        }
        // ASSERT leaves just this helper, which must return void for it; the calling test runs on.
        ASSERT_EQ(engine::Screenshot::Save(image, dataDir() / file), "");
    }
    static int Count(const engine::FramePixels& frame, const UiRect& area, Color color, bool inside) {
        int count = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                // Tests the middle of the pixel, so one that straddles the border belongs to the
                // side its centre is on.
                const bool in = area.Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
                // With inside set to false the same loop counts stray pixels outside the area.
                if (in == inside && IsNear(frame.At(x, y), color, 0.06f)) ++count;
            }
        }
        return count;
    }

    engine::Canvas& canvas;
};

TEST_F(UiRenderTest, ARoundedPanelFillsItsRectButNotItsCorners) {
    auto& panel = Element("Panel", {-200, 500}, {400, 250}).sceneObject().AddComponent<engine::Image>();
    panel.color = kPanel;
    // In pixels the panel is 160 x 100 with a radius of 24. The corner sample lies about 32 px
    // from the centre of the corner's arc, so it must be cut away, while the one 2 px in at mid
    // height is still panel.
    panel.cornerRadius = 60;
    const engine::FramePixels frame = Render();
    const UiRect rect = panel.rectTransform().screenRect();
    EXPECT_NEAR(rect.width, 160, 0.5f);
    const Vector2 centre = rect.center();
    EXPECT_TRUE(IsNear(frame.At(static_cast<int>(centre.x), static_cast<int>(centre.y)), kPanel, 2 / 255.0f));
    EXPECT_TRUE(
        IsNear(frame.At(static_cast<int>(rect.x + 2), static_cast<int>(centre.y)), kPanel, 2 / 255.0f));
    EXPECT_FALSE(IsNear(frame.At(static_cast<int>(rect.x + 1), static_cast<int>(rect.y + 1)), kPanel, 0.2f))
        << "the rounded corner is cut away";
    EXPECT_FALSE(IsNear(frame.At(static_cast<int>(rect.x - 3), static_cast<int>(centre.y)), kPanel, 0.2f));
    // Not one panel coloured pixel may spill over the rectangle.
    EXPECT_EQ(Count(frame, rect, kPanel, false), 0);
}

TEST_F(UiRenderTest, ASpriteIsDrawnUprightAndAFillCutsItFromTheRight) {
    // The sprite is named relative to the data path, so the path and the file must be in place
    // before the frame that draws it.
    engine::Application::SetDataPath(dataDir());
    WriteTwoToneSprite("two_tone.png");
    auto& image = Element("Sprite", {0, -300}, {500, 500}).sceneObject().AddComponent<engine::Image>();
    image.sprite = "two_tone.png";
    image.fillMethod = engine::UiFill::Horizontal;
    image.fillAmount = 0.5f;
    const engine::FramePixels frame = Render();
    SavePicture("ui_sprite_half_filled");
    const UiRect rect = image.rectTransform().screenRect();
    // Takes fractions of the sprite's rectangle, with v = 0 at the bottom, so 0.8 falls in the
    // half written with kTop.
    const auto at = [&](float u, float v) {
        return frame.At(static_cast<int>(rect.x + rect.width * u),
                        static_cast<int>(rect.y + rect.height * v));
    };
    EXPECT_TRUE(IsNear(at(0.25f, 0.8f), kTop, 0.04f));
    EXPECT_TRUE(IsNear(at(0.25f, 0.2f), kBottom, 0.04f));
    EXPECT_FALSE(IsNear(at(0.75f, 0.8f), kTop, 0.2f)) << "the right half is not filled";
    EXPECT_FALSE(IsNear(at(0.75f, 0.2f), kBottom, 0.2f));
}

TEST_F(UiRenderTest, FillsCutFromTheirOriginAndRotatedRectsTurnAboutTheirPivot) {
    struct Case {
        engine::UiFill fill;
        float amount;
        Vector2 shown, hidden;  // 0..1 across the rect
    };
    // Half a horizontal fill keeps the left, half a vertical one the bottom. A quarter of the
    // radial fill leaves the top right quadrant, so its two cases look into the quadrants on
    // either side of it.
    const Case cases[] = {
        {engine::UiFill::Horizontal, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {engine::UiFill::Vertical, 0.5f, {0.5f, 0.25f}, {0.5f, 0.75f}},
        {engine::UiFill::Radial360, 0.25f, {0.7f, 0.7f}, {0.3f, 0.7f}},  // clockwise from the top
        {engine::UiFill::Radial360, 0.25f, {0.7f, 0.7f}, {0.7f, 0.3f}},
    };
    for (const Case& c : cases) {
        auto& image = Element("Fill", {0, 0}, {500, 500}).sceneObject().AddComponent<engine::Image>();
        image.color = kPanel;
        image.fillMethod = c.fill;
        image.fillAmount = c.amount;
        const engine::FramePixels frame = Render();
        const UiRect rect = image.rectTransform().screenRect();
        const auto at = [&](Vector2 p) {
            return frame.At(static_cast<int>(rect.x + rect.width * p.x),
                            static_cast<int>(rect.y + rect.height * p.y));
        };
        EXPECT_TRUE(IsNear(at(c.shown), kPanel, 2 / 255.0f)) << static_cast<int>(c.fill);
        EXPECT_FALSE(IsNear(at(c.hidden), kPanel, 0.2f)) << static_cast<int>(c.fill);
        // Every case uses the same rectangle, so an image left behind could paint the point the
        // next case expects to be hidden.
        engine::Destroy(image.sceneObject());
        Step();
    }

    auto& bar = Element("Bar", {0, 0}, {600, 100}).sceneObject().AddComponent<engine::Image>();
    bar.color = kPanel;
    // A quarter turn about z swaps the bar's directions on screen.
    bar.transform().SetLocalEulerAngles({0, 0, 90});
    const engine::FramePixels frame = Render();
    const Vector2 centre = bar.rectTransform().screenRect().center();
    // At 0.4 px per unit the bar is 240 px long and 40 px thick. About 96 px from the centre is
    // inside it along its length (120) and far outside across it (20), so the two checks tell
    // upright from lying.
    const int reach = static_cast<int>(600 * canvas.scaleFactor() * 0.4f);
    EXPECT_TRUE(
        IsNear(frame.At(static_cast<int>(centre.x), static_cast<int>(centre.y) + reach), kPanel, 2 / 255.0f))
        << "a bar turned a quarter stands upright";
    EXPECT_FALSE(
        IsNear(frame.At(static_cast<int>(centre.x) + reach, static_cast<int>(centre.y)), kPanel, 0.2f));
}

TEST_F(UiRenderTest, AMissingSpriteIsOneErrorAndThePlainColour) {
    engine::Application::SetDataPath(dataDir());
    auto& image = Element("Broken", {0, 0}, {300, 300}).sceneObject().AddComponent<engine::Image>();
    image.sprite = "nowhere.png";
    image.color = kPanel;
    // Drawn once here and once more below: the error must be logged a single time, not once per
    // frame.
    Render();
    const engine::FramePixels frame = Render();
    EXPECT_EQ(CountLog("nowhere.png", engine::LogType::Error), 1);
    const Vector2 centre = image.rectTransform().screenRect().center();
    EXPECT_TRUE(IsNear(frame.At(static_cast<int>(centre.x), static_cast<int>(centre.y)), kPanel, 2 / 255.0f));
}

TEST_F(UiRenderTest, ATextLabelsGlyphsLieInsideItsRect) {
    engine::RectTransform& box = Element("Label", {0, 300}, {900, 220});
    auto& label = box.sceneObject().AddComponent<engine::Text>();
    label.text = "Level 12";
    // At 0.4 px per unit this is 60 px type in a box of 360 x 88 px, which leaves room around the
    // glyphs.
    label.fontSize = 150;
    label.bold = true;
    label.color = kInk;
    label.alignment = engine::TextAnchor::MiddleCenter;
    const engine::FramePixels frame = Render();
    SavePicture("ui_text_label");
    const UiRect rect = box.screenRect();
    // Blended pixels at the glyph edges mostly miss the colour tolerance, so the count rests on
    // the solid strokes.
    EXPECT_GT(Count(frame, rect, kInk, true), 400) << "solid ink inside the label";
    EXPECT_EQ(Count(frame, rect, kInk, false), 0) << "and none outside it";
}

}  // namespace
}  // namespace render_tests
