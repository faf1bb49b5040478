/*
 * Drives an on-screen hand through its tap, pulse and drag animations and compares its scale and
 * position with a timetable. A test starts one animation, notes the time, and steps to chosen
 * moments measured from that start. World points are expected where the main camera projects them,
 * while a UI point is taken as it is. The scene gives the hand a resting scale of 2, and starting
 * another animation or hiding the hand has to bring it back to that.
 */
#include <gtest/gtest.h>

#include "GameSceneTest.h"
#include "game/feedback/Tutorial.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::Tutorial;

// A hand of scale 2 that presses down to scale 1 (factor 0.5); one cycle is 0.6 s.
constexpr const char* kScene = R"([
    {"name": "Main Camera", "components": [{"type": "Camera"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Hand", "enabled": false, "scale": [2, 2, 2],
         "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"name": "Tutorial", "components": [
        {"type": "Tutorial", "_hand": "Canvas/Hand", "_duration": 0.6, "_scaleFactor": 0.5}]}
])";

// The resting scale is the one in the scene, and the pressed scale is that times the factor: 2 x
// 0.5 = 1.
constexpr float kRest = 2.0f;
constexpr float kPressed = 1.0f;
// The hand's scale moves by at most this much in one frame of the fastest step.
constexpr float kFrameSlack = 0.1f;

class TutorialTest : public game_tests::GameSceneTest {
protected:
    void SetUp() override {
        Load(kScene);
        Step();
    }
    Tutorial& tutorial() { return Get<Tutorial>("Tutorial"); }
    engine::SceneObject& hand() { return Object("Canvas/Hand"); }
    float scale() { return hand().transform().localScale().x; }
    Vector3 position() { return hand().transform().position(); }
    Vector3 ScreenOf(const Vector3& world) { return engine::Camera::main()->WorldToScreenPoint(world); }
    // Steps to `seconds` after `start`, then reads the hand's scale.
    float ScaleAt(double start, double seconds) {
        // Steps by the time that is left until the moment, not by a fixed amount, so frame
        // rounding does not add up over several readings. The moments must therefore be given in
        // rising order.
        StepSeconds(start + seconds - Now());
        return scale();
    }
};

TEST_F(TutorialTest, StartsWithNoStepShown) {
    EXPECT_EQ(tutorial().TutorialIndex, -1);
}

TEST_F(TutorialTest, TapPressesAtTheScreenPointHoldsAndRestarts) {
    const Vector3 world(1, 2, 10);
    tutorial().Tap(world);
    const double start = Now();
    EXPECT_TRUE(hand().enabledSelf());
    const Vector3 screen = ScreenOf(world);
    EXPECT_NEAR(position().x, screen.x, 1e-3f);
    EXPECT_NEAR(position().y, screen.y, 1e-3f);
    EXPECT_NEAR(position().z, screen.z, 1e-3f) << "the point's depth becomes the hand's z";

    // Press over d/3 (0.2 s), hold the pressed scale over d/2 (to 0.5 s), release over d/3 (to 0.7 s).
    EXPECT_NEAR(ScaleAt(start, 0.1), 1.5f, kFrameSlack);
    // 0.3 s and 0.45 s both lie inside the hold from 0.2 s to 0.5 s, where the scale does not
    // move, so an exact value is expected.
    EXPECT_FLOAT_EQ(ScaleAt(start, 0.3), kPressed);
    EXPECT_FLOAT_EQ(ScaleAt(start, 0.45), kPressed);
    // 0.6 s is halfway through the release, between 1 and 2. The three steps add up to 0.2 + 0.3 +
    // 0.2 = 0.7 s, so a tap cycle is longer than the duration of 0.6 s.
    EXPECT_NEAR(ScaleAt(start, 0.6), 1.5f, kFrameSlack);
    EXPECT_NEAR(ScaleAt(start, 0.8), 1.5f, kFrameSlack) << "the next cycle starts again at 0.7 s";
    EXPECT_NEAR(position().x, screen.x, 1e-3f);
}

// The pulse shrinks over 0.3 s and grows back over the next 0.3 s. At 0.4 s it is a third of the
// way back, 1 + 1/3. A jump to the start would give 2 - 1/3 = 1.67 there, which is well outside
// the slack.
TEST_F(TutorialTest, ShowAtUIPulsesAtTheGivenPointAndYoyos) {
    tutorial().ShowAtUI(Vector2(100, 200));
    const double start = Now();
    EXPECT_EQ(position(), Vector3(100, 200, 0)) << "a UI point is used unchanged";
    EXPECT_NEAR(ScaleAt(start, 0.15), 1.5f, kFrameSlack);
    // Past the peak at d/2 the pulse shrinks back rather than jumping to the start.
    EXPECT_NEAR(ScaleAt(start, 0.4), 1.0f + 1.0f / 3.0f, kFrameSlack);
    EXPECT_NEAR(ScaleAt(start, 0.75), 1.5f, kFrameSlack);
}

// With d = 0.6 s the press ends at 0.15 s, the drag at 0.45 s and the release at 0.6 s. The
// readings fall in the middle of the drag, in the release, and 0.05 s into the second cycle.
// Unlike a tap, a drag keeps the hand at z 0.
TEST_F(TutorialTest, ShowDragsBetweenTheScreenPointsAndJumpsBack) {
    const Vector3 from(-2, 0, 10);
    const Vector3 to(2, 3, 10);
    const Vector3 a = ScreenOf(from);
    const Vector3 b = ScreenOf(to);
    tutorial().Show(from, to);
    const double start = Now();
    EXPECT_EQ(position(), Vector3(a.x, a.y, 0));

    // Press over d/4, drag over d/2, release over d/4.
    StepSeconds(start + 0.3 - Now());
    // The hand is moving here, so the tolerance covers a frame that does not land exactly on the
    // midpoint.
    EXPECT_NEAR(position().x, (a.x + b.x) / 2, 6.0f);
    EXPECT_NEAR(position().y, (a.y + b.y) / 2, 6.0f);
    EXPECT_FLOAT_EQ(scale(), kPressed);
    StepSeconds(start + 0.5 - Now());
    EXPECT_NEAR(position().x, b.x, 1e-3f);
    EXPECT_NEAR(position().y, b.y, 1e-3f);
    StepSeconds(start + 0.65 - Now());
    EXPECT_NEAR(position().x, a.x, 1e-3f) << "a restart cycle begins at the start point again";
    EXPECT_EQ(position().z, 0.0f);
}

// The drag is interrupted while the hand is pressed to 1. Tap has to restore 2 first: a press
// measured from 1 would go down to 0.5 and the hand would never regain its size.
TEST_F(TutorialTest, TapReplacesARunningDragFromTheRestingScale) {
    tutorial().Show(Vector3(-2, 0, 10), Vector3(2, 3, 10));
    StepSeconds(0.3);
    ASSERT_FLOAT_EQ(scale(), kPressed);
    const Vector3 world(0, 0, 10);
    tutorial().Tap(world);
    EXPECT_FLOAT_EQ(scale(), kRest);
    // Long enough for two more drag cycles, so a drag that was still alive would have pulled the
    // hand away.
    StepSeconds(1.5);
    EXPECT_NEAR(position().x, ScreenOf(world).x, 1e-3f) << "the drag no longer moves the hand";
    EXPECT_NEAR(position().y, ScreenOf(world).y, 1e-3f);
}

TEST_F(TutorialTest, HideMidPressRestoresTheScaleAndStopsTheAnimation) {
    tutorial().Tap(Vector3(0, 0, 10));
    StepSeconds(0.3);
    ASSERT_FLOAT_EQ(scale(), kPressed);
    tutorial().Hide();
    EXPECT_FALSE(hand().enabledSelf());
    EXPECT_FLOAT_EQ(scale(), kRest);
    // Shows the hand again from outside, so an animation that survived Hide would be visible in
    // the scale.
    hand().SetEnabled(true);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(scale(), kRest) << "nothing animates the hand any more";
}

// Hide acts on a running animation. With none, it returns without touching the hand, even one that
// something else has enabled.
TEST_F(TutorialTest, HideWithoutAnAnimationLeavesTheSceneAlone) {
    hand().SetEnabled(true);
    tutorial().Hide();
    EXPECT_TRUE(hand().enabledSelf());
    EXPECT_FLOAT_EQ(scale(), kRest);
}

}  // namespace
