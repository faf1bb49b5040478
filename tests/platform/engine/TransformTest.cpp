/*
 * Checks the geometry of scene objects: Euler angles through quaternions, world values through a
 * parent, child order and path lookup, and a camera's mapping between world and screen. Expected
 * values are worked out by hand or by going there and back. Comparisons allow a small tolerance
 * because the results pass through float rotations.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public testing_support::EngineFixture {};

TEST_F(TransformTest, EulerDegreesRoundTripThroughTheQuaternion) {
    // Angles are expected back in the form they were given, so 350 must return as 350 and not as
    // -10.
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 90, 0}, {0, 0, 45}, {10, 200, 30}, {350, 10, 5}};
    for (const Vector3& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        ExpectNear(engine::Quaternion::Euler(e).EulerAngles(), e, 1e-2f);
    }
}

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    SceneObject& child = SceneObject::Create("child", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 1});
    // +z rotated 90 degrees about y is +x; scaled by 2.
    ExpectNear(child.transform().position(), {12, 0, 0});
    // Forward is a direction: the parent's rotation turns it, but the scale of 2 does not lengthen
    // it.
    ExpectNear(child.transform().forward(), {1, 0, 0});
    child.transform().SetPosition({10, 4, 0});
    // The world offset from the parent is (0, 4, 0). The turn about y leaves it alone and dividing
    // by the scale of 2 gives (0, 2, 0).
    ExpectNear(child.transform().localPosition(), {0, 2, 0});
    // With true the world placement is kept, so the parent's share moves into the local values:
    // the local scale goes from 1 to 2.
    child.transform().SetParent(nullptr, true);
    ExpectNear(child.transform().position(), {10, 4, 0});
    ExpectNear(child.transform().localScale(), {2, 2, 2});
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndFindWalksPaths) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& a = SceneObject::Create("a", &root.transform());
    SceneObject& b = SceneObject::Create("b", &root.transform());
    SceneObject::Create("c", &b.transform());
    EXPECT_EQ(root.transform().GetChild(0), &a.transform());
    EXPECT_EQ(root.transform().GetChild(1), &b.transform());
    // Moves b ahead of a, so GetChild follows the sibling index and not the order of creation.
    b.transform().SetSiblingIndex(0);
    EXPECT_EQ(root.transform().GetChild(0), &b.transform());
    ASSERT_NE(root.transform().Find("b/c"), nullptr);
    EXPECT_EQ(root.transform().Find("b/x"), nullptr);
}

TEST_F(TransformTest, WorldToScreenAndBackAgree) {
    SceneObject& camera = SceneObject::Create("camera");
    auto& cam = camera.AddComponent<engine::Camera>();
    camera.transform().SetPosition({0, 5, -10});
    // Has to follow SetPosition, since the direction to the target depends on where the camera
    // stands.
    camera.transform().LookAt({0, 0, 0});
    const Vector3 centre = cam.WorldToScreenPoint({0, 0, 0});
    // The camera looks straight at the origin, so the origin must land in the middle of the
    // screen, to within half a pixel.
    EXPECT_NEAR(centre.x, engine::Screen::width() / 2.0f, 0.5f);
    EXPECT_NEAR(centre.y, engine::Screen::height() / 2.0f, 0.5f);
    const Vector3 point{1.5f, 0.5f, 2.0f};
    const Vector3 screen = cam.WorldToScreenPoint(point);
    const engine::Ray ray = cam.ScreenPointToRay(screen);
    // Projecting the offset onto the ray's direction gives the distance to the spot nearest the
    // point. GetPoint returns the point itself only if the ray really passes through it.
    const float along = Vector3::Dot(point - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), point, 1e-3f);
    // Above the target on screen is above in the world.
    EXPECT_GT(cam.WorldToScreenPoint({0, 1, 0}).y, centre.y);
}

}  // namespace
