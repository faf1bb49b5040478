/*
 * Checks how a canvas scales its layout to the screen and where elements end up in pixels. The
 * reference layout is 1080 by 2340 units, and unless a test changes the screen it is 540 by 1170
 * pixels, so one unit is half a pixel. Tests set anchors, pivots, sizes or world positions, step a
 * frame where the layout has to catch up, and compare screen rectangles whose y grows upwards.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/engine/Clone.h"
#include "platform/engine/Screen.h"

namespace ui_tests {
namespace {

using namespace engine;

// The tolerance is in pixels; a caller can widen it where the scale is not a round number.
void ExpectRect(const UiRect& actual, const UiRect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

using CanvasLayoutTest = testing_support::UiScene;

TEST_F(CanvasLayoutTest, TheScaleFactorFitsTheReferenceLayoutToTheScreen) {
    struct Case {
        int width, height;
        CanvasScaleMode mode;
        float match;
        float expected;
    };
    // Expand takes the smaller of the width and height ratios, so the reference layout fits whole.
    // Matching takes the width ratio at 0, the height ratio at 1 and, at 0.5, the square root of
    // their product.
    const Case cases[] = {
        {540, 1170, CanvasScaleMode::Expand, 0, 0.5f},
        {1080, 2340, CanvasScaleMode::Expand, 0, 1.0f},
        {1536, 2048, CanvasScaleMode::Expand, 0, 2048.0f / 2340.0f},  // a tablet: the height limits
        {720, 2340, CanvasScaleMode::Expand, 0, 720.0f / 1080.0f},    // a narrow phone: the width limits
        {1536, 2048, CanvasScaleMode::MatchWidthOrHeight, 0, 1536.0f / 1080.0f},
        {1536, 2048, CanvasScaleMode::MatchWidthOrHeight, 1, 2048.0f / 2340.0f},
        {1536, 2048, CanvasScaleMode::MatchWidthOrHeight, 0.5f,
         std::sqrt(1536.0f / 1080.0f * 2048.0f / 2340.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        canvas->scaleMode = c.mode;
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-5f);
        // The canvas size is in units, so multiplying by the scale must give back the screen's
        // width.
        EXPECT_NEAR(canvas->size().x * c.expected, static_cast<float>(c.width), 1e-2f);
    }
}

// Fingers and eyes are measured in CSS pixels: the reference's shorter side spans the screen's, between a
// third and a half of a CSS pixel per unit, and a screen below the smallest layout shows it scaled down.
TEST_F(CanvasLayoutTest, TheShorterSideModeSizesTheLayoutInCssPixels) {
    struct Case {
        const char* name;
        int width, height;
        float ratio;
        float cssPerUnit;  // what one reference unit comes to
    };
    // The first phone is 1170 / 3 = 390 CSS pixels wide, or 390 / 1080 per unit. The tablet's 768
    // would give 0.71 and is held at 0.5. The 600 by 800 screen is 300 by 400 CSS pixels, and its
    // height limits: 400 / 1440 is less than 300 / 960.
    const Case cases[] = {
        {"390x844 phone", 1170, 2532, 3, 390.0f / 1080.0f},
        {"the same phone sideways", 2532, 1170, 3, 390.0f / 1080.0f},
        {"360x640 phone", 1080, 1920, 3, 1.0f / 3.0f},
        {"320x568 phone: the floor", 640, 1136, 2, 1.0f / 3.0f},
        {"tablet: the ceiling", 1536, 2048, 2, 0.5f},
        {"desktop window", 1920, 1080, 1, 0.5f},
        {"below 320x480: scaled down to the smallest layout", 600, 800, 2, 800.0f / 1440.0f / 2},
        {"a sideways sliver", 900, 200, 1, 200.0f / 960.0f},
    };
    canvas->scaleMode = CanvasScaleMode::ShorterSide;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.width, c.height);
        Screen::SetPixelRatio(c.ratio);
        // The scale factor counts device pixels per unit; dividing by the ratio turns them into
        // CSS pixels.
        EXPECT_NEAR(canvas->scaleFactor() / c.ratio, c.cssPerUnit, 1e-4f);
    }
    // The ratio belongs to the screen and not to this canvas, so it is set back for whatever runs
    // next.
    Screen::SetPixelRatio(1);
}

TEST_F(CanvasLayoutTest, AnchorsPivotAndSizePlaceElementsInScreenPixels) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        UiRect expected;
    };
    // For the top-left case, the anchor is the screen corner (0, 1170) and the offset is (10, -15)
    // pixels. The pivot puts the element's own top-left there, at 1155, and its height of 50
    // brings the lower edge to 1105. With stretched anchors the size is added to the parent's:
    // 1080 - 100 units make the bar 490 pixels wide.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {220, 560, 100, 50}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {10, 1105, 100, 50}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-100, 120}, {25, 20, 490, 60}},
        {"full screen with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {10, 10, 520, 1150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& rect = Element(c.what, {}, {});
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.position);
        ExpectRect(rect.screenRect(), c.expected);
        // The world position is the pivot's screen point.
        const Vector3 p = rect.transform().position();
        EXPECT_NEAR(p.x, c.expected.x + c.pivot.x * c.expected.width, 1e-3f);
        EXPECT_NEAR(p.y, c.expected.y + c.pivot.y * c.expected.height, 1e-3f);
    }
}

TEST_F(CanvasLayoutTest, ChildrenFollowTheirParentsSizeAndTheScreen) {
    RectTransform& panel = Element("Panel", {}, {400, 400});
    // Anchored to the panel's top-right corner below, so it must move with that corner while its
    // own offset stays the same.
    RectTransform& badge = Element("Badge", {-10, -10}, {40, 40}, &panel.transform());
    badge.SetAnchorMin({1, 1});
    badge.SetAnchorMax({1, 1});
    RectTransform& bar = Element("Bar", {}, {}, &canvas->transform());
    bar.SetAnchorMin({0, 1});
    bar.SetAnchorMax({1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, 100});
    // The badge's centre sits 10 units in from the panel's top-right corner.
    ExpectRect(badge.screenRect(), {355, 670, 20, 20});

    // The panel grows by 100 units to each side, so the corner and the badge move 50 pixels right.
    panel.SetSizeDelta({600, 400});
    ExpectRect(badge.screenRect(), {405, 670, 20, 20});
    EXPECT_EQ(badge.anchoredPosition(), (Vector2{-10, -10}));

    // A bigger phone: the canvas refreshes for the new screen when the frame's pointer pass runs.
    Screen::SetSize(1080, 2340);
    Step();
    ExpectRect(bar.screenRect(), {0, 2240, 1080, 100});
    // The scale is now 1, so the panel's corner is at (840, 1370), the badge's centre at (830,
    // 1360), and its size doubles to 40 pixels.
    ExpectRect(badge.screenRect(), {810, 1340, 40, 40});
}

TEST_F(CanvasLayoutTest, TheLayoutStaysInsideTheSafeArea) {
    RectTransform& top = Element("Top", {}, {});
    top.SetAnchorMin({0, 1});
    top.SetAnchorMax({1, 1});
    top.SetPivot({0.5f, 1});
    top.SetSizeDelta({0, 100});
    RectTransform& bottom = Element("Bottom", {}, {100, 100});
    bottom.SetAnchorMin({0, 0});
    bottom.SetAnchorMax({0, 0});
    bottom.SetPivot({0, 0});
    // A notch of 100 px at the top, a home bar of 34 px at the bottom: 1036 px are left for 2340 units.
    Screen::SetSafeAreaInsets({0, 0, 100, 34});
    Step();
    const float scale = 1036.0f / 2340.0f;
    // The height limits here: 1036 / 2340 is about 0.443, below the width's 0.5. The layout
    // therefore becomes wider than 1080 units to fill the screen's width.
    EXPECT_NEAR(canvas->scaleFactor(), scale, 1e-5f);
    // Within a fiftieth of a pixel: the odd scale leaves float rounding in a layout 1220 units wide.
    ExpectRect(top.screenRect(), {0, 1070 - 100 * scale, 540, 100 * scale}, 0.02f);
    // Starts at 34, just above the home bar, as the anchors refer to the safe area and not to the
    // screen.
    ExpectRect(bottom.screenRect(), {0, 34, 100 * scale, 100 * scale}, 0.02f);
}

TEST_F(CanvasLayoutTest, MovingTheTransformMovesTheElement) {
    RectTransform& parent = Element("Parent", {}, {400, 400});
    RectTransform& icon = Element("Icon", {50, 0}, {40, 40}, &parent.transform());
    // Setting the world position has to be turned back into an anchored position, or the next
    // layout would put the icon back at its old place.
    icon.transform().SetPosition({300, 600, 0});
    // (300, 600) px is (600, 1200) units, 60 right of and 30 above the parent's centre.
    EXPECT_NEAR(icon.anchoredPosition().x, 60, 1e-3f);
    EXPECT_NEAR(icon.anchoredPosition().y, 30, 1e-3f);
    // The move survives a relayout of the parent.
    parent.SetSizeDelta({200, 200});
    // The icon is anchored to the parent's centre, which does not move when the parent shrinks, so
    // the same offset gives the same point.
    Step();
    EXPECT_NEAR(icon.transform().position().x, 300, 1e-3f);
    EXPECT_NEAR(icon.transform().position().y, 600, 1e-3f);

    icon.SetAnchoredY(-20);
    EXPECT_NEAR(icon.anchoredPosition().x, 60, 1e-3f);
    // 20 units down is 10 pixels below the parent's centre at 585; x keeps the offset that the
    // earlier move gave it.
    EXPECT_NEAR(icon.transform().position().y, 585 - 10, 1e-3f);
}

TEST_F(CanvasLayoutTest, ACopyPlacedRightAfterCloneStaysWhereItWasPut) {
    RectTransform& original = Element("Coin", {0, 0}, {60, 60});
    original.sceneObject().SetEnabled(false);
    SceneObject& copy = Clone(original.sceneObject(), &canvas->transform());
    copy.SetEnabled(true);
    copy.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    // Placed before the copy has been through a frame. The step that follows must keep this
    // position and not restore the one copied from the original.
    copy.transform().SetPosition({100, 200, 0});
    Step();
    EXPECT_EQ(copy.transform().position(), (Vector3{100, 200, 0}));
    // 60 units at half a pixel each and a local scale of 0.5 make 15 pixels, centred on (100,
    // 200).
    ExpectRect(copy.Find<RectTransform>()->screenRect(), {92.5f, 192.5f, 15, 15});
}

TEST_F(CanvasLayoutTest, ACopyOfAMovedElementStartsWhereTheOriginalIs) {
    RectTransform& original = Element("Hand", {0, 0}, {60, 60});
    original.transform().SetPosition({100, 200, 0});
    // Cloned with no frame since the move, so the copy must pick up the new place and not the one
    // the original was created with.
    SceneObject& copy = Clone(original.sceneObject(), &canvas->transform());
    Step();
    EXPECT_EQ(copy.transform().position(), (Vector3{100, 200, 0}));
    // The original must still respond to moves after being cloned, and not stay where it was at
    // that time.
    original.transform().SetPosition({10, 20, 0});
    Step();
    EXPECT_EQ(original.transform().position(), (Vector3{10, 20, 0}))
        << "the copy did not stop the original's moves";
}

TEST_F(CanvasLayoutTest, SetWidthAndHeightWorkWhateverTheAnchors) {
    RectTransform& content = Element("Content", {}, {});
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    // The anchors stretch across the parent, so the width is 1080 - 20 = 1060 units while the
    // height is the size delta itself.
    content.SetSizeDelta({-20, 0});
    content.SetHeight(33);
    EXPECT_NEAR(content.size().y, 33, 1e-4f);
    EXPECT_NEAR(content.size().x, 1060, 1e-4f) << "the width is kept";
    // Against stretched anchors, a width of 500 needs a size delta of 500 - 1080 = -580; the
    // caller does not have to work that out.
    content.SetWidth(500);
    EXPECT_NEAR(content.size().x, 500, 1e-4f);
}

}  // namespace
}  // namespace ui_tests
