/*
 * Runs UI tweens on the engine's stepped clock and checks where they stand part-way and at the
 * end. Positions are in canvas reference units, half a pixel each on this screen. Linear easing
 * makes the part-way values simple fractions of the distance.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"

namespace ui_tests {
namespace {

using namespace engine;

using UiTweensTest = testing_support::UiScene;

TEST_F(UiTweensTest, AnchoredPositionsMoveInReferenceUnits) {
    RectTransform& card = Element("Card", {100, 50}, {200, 200});
    UiTweens::AnchorPos(card, {300, -150}, 1).WithEase(Ease::Linear);
    StepSeconds(0.5);
    EXPECT_NEAR(card.anchoredPosition().x, 200, 1e-2f);
    EXPECT_NEAR(card.anchoredPosition().y, -50, 1e-2f);
    EXPECT_NEAR(card.transform().position().x, 270 + 100, 1e-2f) << "and in half-size pixels on screen";
    // This makes 1.1 seconds in all, past the one-second duration, so the end value must be exact.
    StepSeconds(0.6);
    EXPECT_EQ(card.anchoredPosition(), (Vector2{300, -150}));
}

TEST_F(UiTweensTest, AMenuSlidesItsYAtASpeedAndCanBeTurnedBackById) {
    RectTransform& menu = Element("Menu", {40, -600}, {1080, 1200});
    UiTweens::AnchorPosY(menu, 0, 300).SpeedBased().WithEase(Ease::Linear).WithId("MenuAnimation");
    StepSeconds(1);
    EXPECT_NEAR(menu.anchoredPosition().y, -300, 1e-2f)
        << "600 units at 300 a second: halfway after a second";
    EXPECT_EQ(menu.anchoredPosition().x, 40) << "only y moves";
    // Without the kill, two tweens would drive the same y. The menu stays at -300, so the way back
    // is 300 units and takes one second.
    EXPECT_EQ(Tweens::Kill("MenuAnimation"), 1);
    UiTweens::AnchorPosY(menu, -600, 300).SpeedBased().WithEase(Ease::Linear);
    StepSeconds(1);
    EXPECT_NEAR(menu.anchoredPosition().y, -600, 1e-2f) << "back from where it was, at the same speed";
}

TEST_F(UiTweensTest, AFadeEndsAtItsAlphaAndDiesWithTheImage) {
    Image& cover = Panel("Cover", {}, {1080, 2340});
    cover.SetAlpha(0);
    bool done = false;
    UiTweens::Fade(cover, 1, 1).OnComplete([&done] { done = true; });
    StepSeconds(1.1);
    EXPECT_TRUE(done);
    EXPECT_EQ(cover.alpha(), 1);
    EXPECT_EQ(cover.color.r, 1) << "the colour is left alone";

    const TweenHandle fadeOut = UiTweens::Fade(cover, 0, 1);
    Step();
    Destroy(cover.sceneObject());
    Step(2);
    // Three frames are 0.05 s of a one-second fade, so it cannot have ended by finishing.
    EXPECT_FALSE(fadeOut.IsActive());
}

}  // namespace
}  // namespace ui_tests
