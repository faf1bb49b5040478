/*
 * Checks how a camera brain chooses among virtual cameras and moves the real camera to the chosen
 * one. The fixture puts a Camera and a CameraBrain on one object, and the tests add virtual
 * cameras, change their priority or state, and step the engine so that the brain reacts. Results
 * are read from the real camera's transform and field of view, and from the brain's active camera
 * and blending flag. The last test builds the same components from a JSON document instead.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraComponents.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/Camera.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneDocument.h"

namespace {

using namespace engine;

class CameraBrainTest : public testing_support::EngineFixture {
protected:
    CameraBrainTest() {
        SceneObject& eye = SceneObject::Create("Main Camera");
        camera = &eye.AddComponent<Camera>();
        brain = &eye.AddComponent<CameraBrain>();
    }
    // Sets the position, lens and priority before any frame runs, so the brain never sees a
    // half-configured camera.
    VirtualCamera& AddCamera(const std::string& name, Vector3 position, float fov, int priority) {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetPosition(position);
        VirtualCamera& v = object.AddComponent<VirtualCamera>();
        v.lens.fieldOfView = fov;
        v.priority = priority;
        return v;
    }
    Vector3 position() const { return camera->transform().position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraBrainTest, TheFirstLiveCameraIsCutToAndAChangeBlendsOverASecond) {
    VirtualCamera& play = AddCamera("Play", {0, 0, 0}, 50, 10);
    Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->activeVirtualCamera(), &play);
    ExpectNear(position(), {0, 0, 0});
    EXPECT_EQ(camera->fieldOfView, 50);

    VirtualCamera& win = AddCamera("Win", {8, 0, 0}, 70, 1);
    win.transform().SetEulerAngles({0, 90, 0});
    Step();
    EXPECT_EQ(brain->activeVirtualCamera(), &play) << "a lower priority does not take over";
    win.priority = 20;
    // This frame only notices the change and starts the blend. Its own time is not counted, which
    // is why the quarter and half marks below come out exact.
    Step();
    EXPECT_TRUE(brain->IsBlending()) << "reported in the frame the change is seen";
    EXPECT_EQ(brain->activeVirtualCamera(), &win);
    // Smoothstep at t = 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, which puts the camera at x
    // = 1.25 on its way to 8.
    StepSeconds(0.25);
    // Eased in and out: a quarter of the time covers less than a quarter of the way.
    EXPECT_NEAR(position().x, 8 * 0.15625f, 1e-3f);
    StepSeconds(0.25);
    // Halfway through, easing gives exactly one half, so position, lens and turn are all midway: 4
    // of 8, 60 between 50 and 70, and 45 of 90 degrees.
    EXPECT_NEAR(position().x, 4, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView, 60, 1e-3f);
    EXPECT_NEAR(camera->transform().eulerAngles().y, 45, 1e-2f);
    EXPECT_TRUE(brain->IsBlending());
    StepSeconds(0.5);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(position(), {8, 0, 0});
    EXPECT_EQ(camera->fieldOfView, 70);

    win.transform().SetPosition({8, 3, 0});
    Step();
    // The live camera is followed.
    ExpectNear(position(), {8, 3, 0});
}

TEST_F(CameraBrainTest, SwitchingBackMidBlendStartsFromWhereTheCameraIs) {
    VirtualCamera& a = AddCamera("A", {0, 0, 0}, 60, 10);
    VirtualCamera& b = AddCamera("B", {10, 0, 0}, 60, 5);
    Step();
    b.priority = 20;
    StepSeconds(0.5);
    // Taken from the real camera, which is between A and B at this point and matches neither.
    const Vector3 midway = position();
    b.priority = 5;
    Step();
    EXPECT_EQ(brain->activeVirtualCamera(), &a);
    EXPECT_TRUE(brain->IsBlending());
    ExpectNear(position(), midway);  // no jump
    // The way back lasts a full blend of its own, counted from the switch.
    StepSeconds(1);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(position(), {0, 0, 0});
}

TEST_F(CameraBrainTest, OnlyActiveEnabledCamerasCountAndTheFirstWinsATie) {
    VirtualCamera& first = AddCamera("First", {1, 0, 0}, 60, 10);
    VirtualCamera& second = AddCamera("Second", {2, 0, 0}, 60, 10);
    VirtualCamera& hidden = AddCamera("Hidden", {3, 0, 0}, 60, 99);
    VirtualCamera& off = AddCamera("Off", {4, 0, 0}, 60, 99);
    // Two separate ways to drop out: the whole object is disabled here, and only the component on
    // the next line. Both cameras have priority 99 and would win otherwise.
    hidden.sceneObject().SetEnabled(false);
    off.enabled = false;
    // With a cut, the change to the second camera has to be complete at once, with no blend left
    // to wait for.
    brain->defaultBlend.style = CameraBlendStyle::Cut;
    Step();
    EXPECT_EQ(brain->activeVirtualCamera(), &first);
    Destroy(first.sceneObject());
    Step(2);
    EXPECT_EQ(brain->activeVirtualCamera(), &second);
    EXPECT_FALSE(brain->IsBlending()) << "a cut does not blend";
    ExpectNear(position(), {2, 0, 0});
}

TEST_F(CameraBrainTest, DocumentsSetPriorityLensAndBlend) {
    // Documents name component types as text, so the types must be registered before the load.
    RegisterEngineComponents();
    RegisterCameraComponents();
    const auto document = nlohmann::json::parse(R"({"objects": [
      {"name": "Eye", "components": [{"type": "Camera", "isMain": false},
                                     {"type": "CameraBrain", "defaultBlend": {"style": 2, "time": 0.5}}]},
      {"name": "Close", "position": [0, 1, 2], "components": [{"type": "VirtualCamera", "priority": 3, "lens": {"fieldOfView": 40}}]}]})");
    ASSERT_TRUE(SceneDocument::LoadInto(engine->activeScene(), document, "cameras.json"));
    const auto brains = engine->activeScene().FindComponentsOfType<CameraBrain>();
    // The load adds to the active scene, where the fixture's own brain already exists. That one
    // comes first, so index 1 is the brain from the document.
    ASSERT_EQ(brains.size(), 2u);
    // The document gives the style as a number, and 2 stands for Linear.
    EXPECT_EQ(brains[1]->defaultBlend.style, CameraBlendStyle::Linear);
    EXPECT_EQ(brains[1]->defaultBlend.time, 0.5f);
    Step();
    EXPECT_EQ(brains[1]->Find<Camera>()->fieldOfView, 40);
    EXPECT_EQ(brains[1]->activeVirtualCamera()->priority, 3);
}

}  // namespace
