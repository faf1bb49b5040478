/*
 * Checks how the camera controller switches between virtual cameras, when it reports a finished
 * blend and how its field-of-view shake ends. A switch is applied in a later frame by writing the
 * priorities of the listed cameras; the brain then blends, and a waiting routine raises the event
 * one frame after the blend ends. The tests therefore step between a request and its check. One
 * routine is already waiting when a test begins, and the event tests have to allow for it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameSceneTest.h"
#include "game/feedback/CameraController.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"

namespace {

using engine::VirtualCamera;
using game::CameraController;
using game::CameraStatus;

// A main camera with its brain, the play set-up Cam1 and the win view Cam2.
constexpr const char* kScene = R"([
    {"name": "Main Camera", "position": [0, 5, -10],
     "components": [{"type": "Camera"}, {"type": "CameraBrain"}]},
    {"name": "Cam1", "position": [0, 5, -10], "components": [{"type": "VirtualCamera", "priority": 1}]},
    {"name": "Cam2", "position": [0, 9, -3], "rotation": [40, 0, 0],
     "components": [{"type": "VirtualCamera", "priority": 1}]},
    {"name": "Cameras", "components": [{"type": "CameraController", "virtualCameras": [
        {"status": 0, "camera": "Cam1"}, {"status": 1, "camera": "Cam2"}]}]}
])";

class CameraControllerTest : public game_tests::GameSceneTest {
protected:
    void SetUp() override {
        Load(kScene);
        Step(2);  // the switch to Camera1 asked for before the first frame has applied its priorities
    }
    CameraController& controller() { return Get<CameraController>("Cameras"); }
    VirtualCamera& cam(const char* name) { return Get<VirtualCamera>(name); }
    const engine::CameraBrain& brain() { return Get<engine::CameraBrain>("Main Camera"); }
};

TEST_F(CameraControllerTest, StartsOnCamera1WithoutABlend) {
    EXPECT_EQ(controller().camStatus(), CameraStatus::Camera1);
    // The scene gives both cameras priority 1, so the 10 shows that the first switch was applied.
    EXPECT_EQ(cam("Cam1").priority, 10);
    EXPECT_EQ(cam("Cam2").priority, 1);
    EXPECT_FALSE(brain().IsBlending());
}

TEST_F(CameraControllerTest, BlendCompleteIsRaisedOnceTheFrameAfterTheBlendEnds) {
    int raised = 0;
    controller().onCameraBlendComplete.AddListener([&raised] { ++raised; });

    controller().SetCameraStatus(CameraStatus::Camera2);
    EXPECT_EQ(controller().camStatus(), CameraStatus::Camera1) << "a switch never applies inside the call";
    Step();
    EXPECT_EQ(controller().camStatus(), CameraStatus::Camera2);
    EXPECT_EQ(cam("Cam1").priority, 1);
    EXPECT_EQ(cam("Cam2").priority, 10);
    ASSERT_TRUE(brain().IsBlending());

    // Waits on the brain itself, so the test does not depend on how long the blend takes.
    ASSERT_TRUE(StepUntil([&] { return !brain().IsBlending(); }));
    EXPECT_EQ(raised, 0) << "the routine only learns of the end in the next frame";
    Step();
    // The routine started before the first frame saw the same blend: it raises too, but the first one to
    // run dropped the listeners.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(controller().onCameraBlendComplete.listenerCount(), 0u);
    // Leaves plenty of frames for a second raise to show up, if there were one.
    Step(120);
    EXPECT_EQ(raised, 1);
}

// Every level start asks for Camera1 while it is live: the requests join the routine that already waits,
// so restarts do not pile up routines, and the next real blend still raises the event.
TEST_F(CameraControllerTest, SwitchesWithoutABlendJoinTheRoutineWaitingForTheNextRealOne) {
    int raised = 0;
    controller().onCameraBlendComplete.AddListener([&raised] { ++raised; });
    // Taken before the requests, so the later comparison shows growth whatever the starting number
    // is.
    const std::size_t waiting = engine->scheduler().runningRoutines();
    for (int i = 0; i < 50; ++i) {
        controller().SetCameraStatus(CameraStatus::Camera1);  // already live: no blend follows
        // Lets each request be applied before the next one, so these are 50 separate switches and
        // not one batch.
        Step(3);
    }
    EXPECT_EQ(engine->scheduler().runningRoutines(), waiting);
    EXPECT_EQ(raised, 0);

    controller().SetCameraStatus(CameraStatus::Camera2);
    // The blend has to be under way before the wait below, which could otherwise end at once
    // because nothing is blending yet.
    Step(2);
    ASSERT_TRUE(StepUntil([&] { return !brain().IsBlending(); }));
    Step();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(engine->scheduler().runningRoutines(), 0u) << "both the waiting routine and the switch ended";
}

TEST_F(CameraControllerTest, ADelayedSwitchLandsAfterALaterImmediateOne) {
    // The later request does not cancel this one. Camera1 is applied in the next frame, and
    // Camera2 still takes over once its own two seconds are up.
    controller().SetCameraStatus(CameraStatus::Camera2, 2.0f);
    controller().SetCameraStatus(CameraStatus::Camera1);
    Step();
    EXPECT_EQ(controller().camStatus(), CameraStatus::Camera1);
    // With the one frame before it, this stays just short of the 2 s delay; the further 0.15 s
    // goes past it.
    StepSeconds(1.9);
    EXPECT_EQ(controller().camStatus(), CameraStatus::Camera1);
    StepSeconds(0.15);
    EXPECT_EQ(controller().camStatus(), CameraStatus::Camera2);
    EXPECT_EQ(cam("Cam2").priority, 10);
}

TEST_F(CameraControllerTest, PrioritiesFollowTheEntriesInOrder) {
    // Neither the low value 1 nor the high value 10, so a camera the controller never wrote to can
    // be recognised.
    constexpr int kUntouched = 5;
    struct Case {
        const char* name;
        std::vector<std::pair<CameraStatus, const char*>> entries;
        CameraStatus requested;
        int cam1;
        int cam2;
    };
    // Entries are applied in list order, each writing 10 if its status is the requested one and 1
    // if not. With Cam1 listed under Camera1 and then Camera2, a request for Camera1 writes 10 and
    // then 1, so it ends low; in the reverse order it ends high.
    const std::vector<Case> cases = {
        {"a status no entry carries leaves every set-up low",
         {{CameraStatus::Camera1, "Cam1"}, {CameraStatus::Camera2, "Cam2"}},
         CameraStatus::None,
         1,
         1},
        {"every entry with the status goes high",
         {{CameraStatus::Camera3, "Cam1"}, {CameraStatus::Camera3, "Cam2"}},
         CameraStatus::Camera3,
         10,
         10},
        {"a camera named twice keeps its last entry (low); one named nowhere is left alone",
         {{CameraStatus::Camera1, "Cam1"}, {CameraStatus::Camera2, "Cam1"}},
         CameraStatus::Camera1,
         1,
         kUntouched},
        {"a camera named twice keeps its last entry (high)",
         {{CameraStatus::Camera2, "Cam1"}, {CameraStatus::Camera1, "Cam1"}},
         CameraStatus::Camera1,
         10,
         kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the two cameras, so the priorities left by the case before have to be
        // wiped.
        cam("Cam1").SetPriority(kUntouched);
        cam("Cam2").SetPriority(kUntouched);
        controller().virtualCameras.clear();
        for (const auto& [status, name] : c.entries)
            controller().virtualCameras.push_back({status, &cam(name)});
        controller().SetCameraStatus(c.requested);
        Step();
        // The status is taken over even when no entry carries it, as the None case shows.
        EXPECT_EQ(controller().camStatus(), c.requested);
        EXPECT_EQ(cam("Cam1").priority, c.cam1);
        EXPECT_EQ(cam("Cam2").priority, c.cam2);
    }
}

TEST_F(CameraControllerTest, FovShakeReachesTheShakeHalfWayAndRestsAtSixty) {
    // Starts away from 60, so the check at the end tells a fixed resting value from a return to
    // the old one.
    cam("Cam1").lens.fieldOfView = 45;
    controller().SetCameraStatus(CameraStatus::Camera2);  // the shake acts on element 0 whichever is live
    Step();
    controller().FovShake(30.0f, 0.5f);
    const double start = Now();
    float lowest = 90;
    double lowestAt = 0;
    // Runs a little past the 0.5 s shake, so its final value is in place when the loop ends.
    while (Now() - start < 0.6) {
        Step();
        const float fov = cam("Cam1").lens.fieldOfView;
        // The strict comparison keeps the first frame that reached the lowest value, not a later
        // one that equals it.
        if (fov < lowest) {
            lowest = fov;
            lowestAt = Now() - start;
        }
    }
    EXPECT_FLOAT_EQ(lowest, 30.0f);
    // Half of 0.5 s is 0.25 s; the two frames of tolerance are there because the value is only
    // sampled once per step.
    EXPECT_NEAR(lowestAt, 0.25, 2 * kFrame);
    EXPECT_EQ(cam("Cam1").lens.fieldOfView, 60.0f) << "every shake ends at exactly 60";
    EXPECT_EQ(cam("Cam2").lens.fieldOfView, 60.0f) << "the live set-up is not the one shaken";
}

TEST_F(CameraControllerTest, OverlappingShakesBothEndAtSixty) {
    controller().FovShake(59.5f, 0.05f);
    Step(2);
    // Starts two frames into the first shake, when the field of view is not at rest. If a shake
    // returned to the value it started from, this one would end off 60.
    controller().FovShake(59.6f, 0.05f);
    // Outlasts both shakes of 0.05 s, whichever finishes last.
    StepSeconds(0.2);
    EXPECT_EQ(cam("Cam1").lens.fieldOfView, 60.0f);
}

TEST_F(CameraControllerTest, FovShakeWithoutCamerasIsALogLine) {
    controller().virtualCameras.clear();
    controller().FovShake(59.5f, 0.05f);
    Step(10);
    // Ten frames have passed and the count is still one, so the error is not repeated every frame.
    EXPECT_EQ(CountLog("FovShake needs a first virtual camera", engine::LogType::Error), 1);
}

}  // namespace
