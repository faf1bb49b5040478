/*
 * Checks how a drag on a floating joystick becomes the velocity of a rigid body. The scene comes
 * from an inline document and runs for one frame before each test. Pointer events are queued on
 * the engine's input and take effect in the following step; the tests then call the controller's
 * touch methods directly and read the velocity left on the body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "game/input/JoystickController.h"
#include "platform/physics/Rigidbody.h"

namespace {

using engine::PointerEvent;
using engine::Vector2;
using engine::Vector3;

// A joystick area over the whole canvas; its background's radius is 100 units, 50 screen pixels.
constexpr const char* kScene = R"([
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Stick", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Image"},
            {"type": "FloatingJoystick", "background": "Canvas/Stick/Background",
             "handle": "Canvas/Stick/Background/Handle"}],
         "children": [
            {"name": "Background", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]}], "children": [
                {"name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": [80, 80]}]}]}]}]},
    {"name": "Body", "components": [{"type": "Rigidbody", "isKinematic": true},
        {"type": "JoystickController", "joystick": "Canvas/Stick", "manuelAimObject": "Body"}]}
])";

// Half of 540 by 1170. Drags start here, so an offset of 50 pixels reaches the rim of the
// background.
constexpr Vector2 kCentre{270, 585};

class JoystickControllerTest : public game_tests::GameSceneTest {
protected:
    void SetUp() override {
        Load(kScene);
        Step();
    }
    game::JoystickController& handler() { return Get<game::JoystickController>("Body"); }
    engine::Rigidbody& body() { return Get<engine::Rigidbody>("Body"); }
    // Leaves the pointer down; a caller that wants to drag again has to queue the Up itself.
    void Drag(Vector2 offset) {
        engine->input().QueuePointer(0, PointerEvent::Down, kCentre);
        Step();
        engine->input().QueuePointer(0, PointerEvent::Move, kCentre + offset);
        Step();
    }
};

TEST_F(JoystickControllerTest, HoldSteersTheGroundPlaneFromTheStick) {
    struct Case {
        const char* name;
        Vector2 drag;
        Vector3 velocity;
    };
    // Offsets scale by the 50 pixel radius: -25 gives -0.5, while -200 would give -4 and is held
    // at -1.
    const std::vector<Case> cases = {
        {"right", {50, 0}, {1, 0, 0}},
        {"up drives world z", {0, 50}, {0, 0, 1}},
        {"half way down-left", {-25, -25}, {-0.5f, 0, -0.5f}},
        {"beyond the rim is clamped", {0, -200}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drag(c.drag);
        // Starting from 7 on each axis shows that TouchHold overwrites the whole velocity, y
        // included.
        body().velocity = {7, 7, 7};
        handler().TouchHold({1, 2, 3}, body(), 99);
        EXPECT_NEAR(body().velocity.x, c.velocity.x, 1e-4f);
        EXPECT_EQ(body().velocity.y, 0.0f);
        EXPECT_NEAR(body().velocity.z, c.velocity.z, 1e-4f);
        engine->input().QueuePointer(0, PointerEvent::Up, kCentre + c.drag);
        Step();
    }
}

TEST_F(JoystickControllerTest, AStickAtRestStopsTheBodyAndReleaseKeepsTheLastVelocity) {
    body().velocity = {3, 4, 5};
    handler().TouchHold({}, body(), 1);
    EXPECT_EQ(body().velocity, Vector3(0, 0, 0));

    // The stick is still held at the rim when TouchUp and TouchDown run, so (1, 0, 0) afterwards
    // means that neither of them reset the velocity.
    Drag({50, 0});
    handler().TouchHold({}, body(), 1);
    handler().TouchUp({}, body());
    handler().TouchDown({}, body());
    EXPECT_EQ(body().velocity, Vector3(1, 0, 0));
}

}  // namespace
