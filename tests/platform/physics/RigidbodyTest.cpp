/*
 * Checks that a Rigidbody moves its transform by its velocity in each frame's physics step. One
 * test runs gravity, kinematic and enabled settings for a second each; the other checks that
 * physics comes after the component updates of the same frame.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace engine;

using RigidbodyTest = testing_support::EngineFixture;

TEST_F(RigidbodyTest, BodiesMoveByTheirVelocityInTheFramesPhysicsStep) {
    struct Case {
        const char* what;
        bool gravity, kinematic, enabled;
        Vector3 expectedAfterOneSecond;
    };
    // The falling row comes to about -4.987, while the continuous formula g / 2 gives -4.905. The
    // tolerance of 1e-3 tells them apart, so the row pins the order of velocity first, move
    // second.
    const Case cases[] = {
        {"plain", false, false, true, {2, 0, -1}},
        // Velocity grows by g each frame before the move: 60 frames sum to g * (1 + 1/60) / 2.
        {"falling", true, false, true, {2, -9.81f * (1 + 1.0f / 60) / 2, -1}},
        {"kinematic", true, true, true, {0, 0, 0}},
        {"disabled", false, false, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rigidbody& body = SceneObject::Create(c.what).AddComponent<Rigidbody>();
        body.velocity = {2, 0, -1};
        body.useGravity = c.gravity;
        body.isKinematic = c.kinematic;
        body.enabled = c.enabled;
        StepSeconds(1);
        const Vector3 p = body.transform().position();
        EXPECT_NEAR(p.x, c.expectedAfterOneSecond.x, 1e-3f);
        EXPECT_NEAR(p.y, c.expectedAfterOneSecond.y, 1e-3f);
        EXPECT_NEAR(p.z, c.expectedAfterOneSecond.z, 1e-3f);
        Destroy(body.sceneObject());
        Step();
    }
}

TEST_F(RigidbodyTest, AVelocitySetInUpdateMovesTheBodyInTheSameFrame) {
    class Steer : public Component {
    public:
        void OnUpdate() override { Find<Rigidbody>()->velocity = {0, 0, 6}; }
    };
    SceneObject& object = SceneObject::Create("Ball");
    object.AddComponent<Rigidbody>();
    object.AddComponent<Steer>();
    Step();  // Start, then Update sets the velocity, then physics moves
    // At 60 frames a second this is 0.1. Had physics run before OnUpdate, z would still be 0 after
    // this single frame.
    EXPECT_NEAR(object.transform().position().z, 6 * kFrame, 1e-5f);
}

}  // namespace
