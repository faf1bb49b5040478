/*
 * Drives a joystick with one finger and checks the direction it reports and whether its stick is
 * shown. The constructor builds a touch area, a background inside it and a handle inside that, and
 * hands the last two to the component. Down and Move each queue one pointer event and run a frame,
 * so values can be read as soon as they return. A plain direction is the finger's offset from its
 * starting point divided by the 50 px radius and cut to length 1; snapping, dead zone and axis
 * options then change it.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/ui/FloatingJoystick.h"

namespace ui_tests {
namespace {

using namespace engine;

class FloatingJoystickTest : public testing_support::UiScene {
protected:
    FloatingJoystickTest() {
        // The lower half of the screen; a background of 200 units is a radius of 50 px.
        Image& area = Panel("Joystick", {0, -585}, {1080, 1170});
        // The area is invisible but still has to receive touches, since the tests press it where
        // nothing is drawn.
        area.color = Color::clear();
        RectTransform& background = Element("Background", {}, {200, 200}, &area.transform());
        RectTransform& handle = Element("Handle", {}, {80, 80}, &background.transform());
        stick = &area.sceneObject().AddComponent<FloatingJoystick>();
        stick->background = &background;
        stick->handle = &handle;
        // Runs a first frame with both references already set; after it the background is expected
        // to be hidden.
        Step();
    }
    void Down(Vector2 at) {
        engine->input().QueuePointer(0, PointerEvent::Down, at);
        Step();
    }
    void Move(Vector2 to) {
        engine->input().QueuePointer(0, PointerEvent::Move, to);
        Step();
    }

    FloatingJoystick* stick = nullptr;
};

TEST_F(FloatingJoystickTest, TheStickAppearsWhereTheTouchStartsAndReportsTheOffset) {
    EXPECT_FALSE(stick->background.Get()->sceneObject().enabledSelf());
    const Vector2 start{150, 200};
    Down(start);
    EXPECT_TRUE(stick->background.Get()->sceneObject().enabledSelf());
    EXPECT_EQ(stick->background.Get()->transform().position(), (Vector3{150, 200, 0}));
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));

    struct Case {
        Vector2 offset;  // pixels from where the touch started
        Vector2 expected;
    };
    // An offset longer than 50 px keeps its direction: (-60, 80) is 100 px long, is cut to (-30,
    // 40) and gives (-0.6, 0.8).
    const Case cases[] = {
        {{25, 0}, {0.5f, 0}},     {{0, -50}, {0, -1}},        {{300, 0}, {1, 0}},  // held within the radius
        {{30, 40}, {0.6f, 0.8f}}, {{-60, 80}, {-0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        // The finger stays down through the cases, so each offset counts from the first touch, not
        // from the previous point.
        Move(start + c.offset);
        EXPECT_NEAR(stick->Horizontal(), c.expected.x, 1e-4f);
        EXPECT_NEAR(stick->Vertical(), c.expected.y, 1e-4f);
        // The handle sits at the clamped offset (100 units of radius, 2 units a pixel).
        EXPECT_NEAR(stick->handle.Get()->anchoredPosition().x, c.expected.x * 100, 1e-2f);
    }
    engine->input().QueuePointer(0, PointerEvent::Up, start);
    Step();
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
    EXPECT_FALSE(stick->background.Get()->sceneObject().enabledSelf());
}

TEST_F(FloatingJoystickTest, SnappingDeadZoneAndAxisOptionsShapeTheValues) {
    struct Case {
        const char* what;
        bool snap;
        float deadZone;
        JoystickAxes axes;
        Vector2 offset;
        Vector2 expected;
    };
    // (10, 10) gives a length of about 0.28, under the dead zone of 0.5. A value past the zone is
    // not rescaled: 30 px stays 0.6. In the last row (40, -5) would snap to the x axis if both
    // axes counted; with the vertical one alone, -0.1 becomes -1.
    const Case cases[] = {
        {"snapped diagonal", true, 0, JoystickAxes::Both, {20, 20}, {1, 1}},
        {"snapped near the x axis", true, 0, JoystickAxes::Both, {40, -10}, {1, 0}},
        {"snapped near the y axis", true, 0, JoystickAxes::Both, {-5, 30}, {0, 1}},
        {"inside the dead zone", false, 0.5f, JoystickAxes::Both, {10, 10}, {0, 0}},
        {"past the dead zone", false, 0.5f, JoystickAxes::Both, {30, 0}, {0.6f, 0}},
        {"horizontal only", false, 0, JoystickAxes::Horizontal, {20, 40}, {0.4f, 0}},
        {"vertical only, snapped", true, 0, JoystickAxes::Vertical, {40, -5}, {0, -1}},
    };
    const Vector2 start{200, 300};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stick->snapX = stick->snapY = c.snap;
        stick->deadZone = c.deadZone;
        stick->axisOptions = c.axes;
        // Each case has its own press and release, so it starts from a fresh centre with its own
        // settings.
        Down(start);
        Move(start + c.offset);
        EXPECT_NEAR(stick->Horizontal(), c.expected.x, 1e-4f);
        EXPECT_NEAR(stick->Vertical(), c.expected.y, 1e-4f);
        engine->input().QueuePointer(0, PointerEvent::Up, start);
        Step();
    }
}

TEST_F(FloatingJoystickTest, ATouchOutsideTheAreaDoesNotWakeIt) {
    // The area ends at y = 585, the middle of the screen.
    Down({270, 900});
    EXPECT_FALSE(stick->background.Get()->sceneObject().enabledSelf());
    Move({300, 900});
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
}

}  // namespace
}  // namespace ui_tests
