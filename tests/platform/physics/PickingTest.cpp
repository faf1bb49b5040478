/*
 * Sends pointer presses through the engine's frame step and checks which objects receive
 * OnPointerDown. The fixture sets up a main camera; the tests add cubes, project a cube's position
 * to a screen point, queue a pointer there and read the counters once Step has run. Canvas
 * elements compete with the cubes for the same pointer. The box test leaves the input path out and
 * calls Raycast on the collider itself to check distances.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace engine;

class PressRecorder : public Component {
public:
    int presses = 0;
    void OnPointerDown() override { ++presses; }
};

class PickingTest : public testing_support::EngineFixture {
protected:
    // The camera keeps its default rotation and looks along +z, so objects at z = 0 are 10 units
    // in front of it.
    PickingTest() {
        SceneObject& eye = SceneObject::Create("Main Camera");
        eye.transform().SetPosition({0, 0, -10});
        eye.AddComponent<Camera>();
    }
    PressRecorder& Cube(const std::string& name, Vector3 position) {
        SceneObject& cube = SceneObject::Create(name);
        cube.transform().SetPosition(position);
        cube.AddComponent<BoxCollider>();
        return cube.AddComponent<PressRecorder>();
    }
    // Needs a main camera, because Camera::main() is dereferenced unchecked. The test that clears
    // isMain therefore taps at fixed coordinates instead.
    static Vector2 ScreenPointOf(const Component& c) {
        const Vector3 p = Camera::main()->WorldToScreenPoint(c.transform().position());
        return {p.x, p.y};
    }
    void Tap(Vector2 at, int finger = 0) {
        QueueTap(at, finger);
        Step(2);
    }
};

TEST_F(PickingTest, ATapOnACubeReachesEveryEnabledComponentOfItsObject) {
    PressRecorder& cube = Cube("Cube", {1, 2, 0});
    // Three recorders share one object and one collider, so a single hit has to reach both enabled
    // ones and pass over the disabled one.
    PressRecorder& second = cube.sceneObject().AddComponent<PressRecorder>();
    PressRecorder& disabled = cube.sceneObject().AddComponent<PressRecorder>();
    disabled.enabled = false;
    Tap(ScreenPointOf(cube));
    EXPECT_EQ(cube.presses, 1);
    EXPECT_EQ(second.presses, 1);
    EXPECT_EQ(disabled.presses, 0);

    Tap({10, 10});
    EXPECT_EQ(cube.presses, 1) << "a tap beside the cube";
    // Down is queued without an Up, so the finger stays on the cube for all five frames; the count
    // goes from 1 to 2, not to 6.
    engine->input().QueuePointer(0, PointerEvent::Down, ScreenPointOf(cube));
    Step(5);
    EXPECT_EQ(cube.presses, 2) << "a held finger presses once";
}

TEST_F(PickingTest, ATapOverAButtonReachesOnlyTheButton) {
    PressRecorder& cube = Cube("Cube", {0, 0, 0});  // made before any UI: the UI still goes first
    Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();
    SceneObject& buttonObject = SceneObject::Create("Button", &canvas.transform());
    buttonObject.AddComponent<RectTransform>().SetSizeDelta({300, 300});
    buttonObject.AddComponent<Image>();
    int clicks = 0;
    buttonObject.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
    const Vector2 point = ScreenPointOf(cube);
    // A cube at x = 0 projects to the middle column of the screen. Checking that first makes sure
    // the tap lands where the button is expected.
    ASSERT_NEAR(point.x, 270, 1e-3f);

    Tap(point);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cube.presses, 0);

    // The button object stays in place and only its image stops taking the pointer, so the same
    // tap now leaves clicks at 1 and raises the cube to 1.
    buttonObject.Find<Image>()->raycastTarget = false;
    Tap(point);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cube.presses, 1) << "a graphic that lets the pointer through does not shield the cube";
}

TEST_F(PickingTest, TheNearestColliderOnTheRayTakesThePressAndEveryFingerPicks) {
    // Near and Far both lie on the camera's axis and project to the same screen point, so depth
    // alone decides between them.
    PressRecorder& near = Cube("Near", {0, 0, 0});
    PressRecorder& far = Cube("Far", {0, 0, 5});
    PressRecorder& aside = Cube("Aside", {3, 0, 0});
    engine->input().QueuePointer(0, PointerEvent::Down, ScreenPointOf(near));
    engine->input().QueuePointer(1, PointerEvent::Down, ScreenPointOf(aside));
    Step();
    EXPECT_EQ(near.presses, 1);
    EXPECT_EQ(far.presses, 0);
    EXPECT_EQ(aside.presses, 1);

    near.sceneObject().SetEnabled(false);
    // Fingers 0 and 1 are still down from above, so the new press uses finger 2.
    Tap(ScreenPointOf(far), 2);
    EXPECT_EQ(far.presses, 1) << "hidden colliders are not in the way";
}

TEST_F(PickingTest, BoxesTurnAndScaleWithTheirTransforms) {
    struct Case {
        const char* what;
        Vector3 center, scale, euler;
        float maxDistance;
        std::optional<float> expected;
    };
    // The ray starts at z = -10 and meets the unit cube's face at z = -0.5, hence 9.5. Width 5
    // around x = 2 spans -0.5 to 4.5 and so takes in x = 0. Turned by 45 degrees, the cube's edge
    // points at the ray from sqrt(0.5) away, which gives about 9.29.
    const Case cases[] = {
        {"unit cube", {}, {1, 1, 1}, {}, 100, 9.5f},
        {"off to the side", {2, 0, 0}, {1, 1, 1}, {}, 100, std::nullopt},
        {"stretched to reach the ray", {2, 0, 0}, {5, 1, 1}, {}, 100, 9.5f},
        {"turned 45 degrees", {}, {1, 1, 1}, {0, 45, 0}, 100, 10 - std::sqrt(0.5f)},
        {"too far", {}, {1, 1, 1}, {}, 9, std::nullopt},
        {"flattened to nothing", {}, {1, 0, 1}, {}, 100, std::nullopt},
    };
    const Ray ray{{0, 0, -10}, {0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& object = SceneObject::Create(c.what);
        object.transform().SetLocalScale(c.scale);
        object.transform().SetLocalEulerAngles(c.euler);
        BoxCollider& box = object.AddComponent<BoxCollider>();
        // The collider's center is in local space and gets scaled with the object. Dividing x by
        // the scale keeps the world centre at 2: for scale 5 the local value is 0.4.
        box.center = {c.center.x / c.scale.x, c.center.y, c.center.z};
        float distance = -1;
        const bool hit = box.Raycast(ray, c.maxDistance, distance);
        EXPECT_EQ(hit, c.expected.has_value());
        if (hit && c.expected) {
            EXPECT_NEAR(distance, *c.expected, 1e-4f);
        }
        Destroy(object);
        Step();
    }
    SceneObject& around = SceneObject::Create("Around");
    around.transform().SetLocalScale({30, 30, 30});
    float distance = -1;
    EXPECT_TRUE(around.AddComponent<BoxCollider>().Raycast(ray, 100, distance));
    // The box spans -15 to 15 on each axis, so the ray's origin at z = -10 is inside it.
    EXPECT_EQ(distance, 0) << "a ray that starts inside hits at once";
}

TEST_F(PickingTest, WithoutAMainCameraAPressIsReportedOnceAndGoesNowhere) {
    PressRecorder& cube = Cube("Cube", {0, 0, 0});
    Camera::main()->isMain = false;
    Tap({270, 585});
    // The second tap is there to show that the warning is not logged again.
    Tap({270, 585});
    EXPECT_EQ(cube.presses, 0);
    EXPECT_EQ(CountLog("no main camera", LogType::Warning), 1);
}

}  // namespace
