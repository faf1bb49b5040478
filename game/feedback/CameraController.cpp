/*
 * Switches between virtual cameras by priority and animates the first one's field of view.
 * SetCameraStatus starts a routine that waits out the delay, writes the priorities, records the
 * status and then polls the brain until a blend has begun and ended, when it raises the completion
 * event and clears its listeners. OnStart applies Camera1 through the same path and looks up the
 * brain on the main camera. FovShake is separate and runs on two chained tweens.
 */
#include "game/feedback/CameraController.h"

#include <algorithm>
#include <utility>

#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

// Each punch returns to this value, whatever field of view the camera had before it.
constexpr float kRestingFieldOfView = 60.0f;

engine::TweenHandle TweenFieldOfView(engine::VirtualCamera& camera, float end, float duration) {
    return engine::Tweens::To(
        camera, [](const engine::VirtualCamera& c) { return c.lens.fieldOfView; },
        [](engine::VirtualCamera& c, float value) { c.lens.fieldOfView = value; }, end, duration);
}

}  // namespace

void CameraController::OnCreate() {
    Singleton::OnCreate();
    // Listeners entered in the scene are dropped: only those added at run time count.
    onCameraBlendComplete = engine::GameEvent{};
}

void CameraController::OnStart() {
    // Set directly, so camStatus() does not depend on how far the routine started below has got.
    _camStatus = CameraStatus::Camera1;
    SetCameraStatus(CameraStatus::Camera1, 0);
    const engine::Camera* main = engine::Camera::main();
    _brain = main ? main->Find<engine::CameraBrain>() : nullptr;
    if (!_brain) engine::Debug::LogError("CameraController: the main camera has no CameraBrain");
}

void CameraController::SetCameraStatus(CameraStatus status, float delay) {
    RunRoutine(_SetCameraStatus(status, delay));
}

engine::Routine CameraController::_SetCameraStatus(CameraStatus status, float delay) {
    co_await engine::WaitSeconds{delay};

    // A camera named in several entries keeps the value of its last entry.
    std::vector<std::pair<engine::ComponentHandle<engine::VirtualCamera>, int>> priorities;
    for (const VirtualCameras& entry : virtualCameras) {
        // Cameras of the requested status get 10 and the others 1. Values are gathered first and
        // written afterwards, so a camera listed twice is set once, to its final value.
        const int value = entry.status == status ? _activeValue : _passiveValue;
        auto it = std::find_if(priorities.begin(), priorities.end(),
                               [&](const auto& p) { return p.first == entry.camera; });
        if (it == priorities.end())
            priorities.emplace_back(entry.camera, value);
        else
            it->second = value;
    }
    for (const auto& [camera, value] : priorities) {
        if (engine::VirtualCamera* c = camera.Get()) c->SetPriority(value);
    }
    _camStatus = status;

    // Without a brain there is no blend to wait for.
    if (_brain) {
        // The priorities and _camStatus are already applied here; only the wait and the raise are
        // left to the routine that is waiting.
        if (std::find(_waitingForBlend.begin(), _waitingForBlend.end(), status) != _waitingForBlend.end())
            co_return;
        // Two loops follow because the blend may not have begun yet: with the second alone, the
        // routine could see no blend and raise the event too early.
        _waitingForBlend.push_back(status);
        while (!IsBrainBlending()) co_await engine::NextFrame{};
        while (IsBrainBlending()) co_await engine::NextFrame{};
        // Removed before the raise, so a listener that requests this status again is not turned
        // away as a duplicate.
        std::erase(_waitingForBlend, status);
    }
    onCameraBlendComplete.Raise();
    onCameraBlendComplete.RemoveAllListeners();
}

bool CameraController::IsBrainBlending() const {
    const engine::CameraBrain* brain = _brain.Get();
    return brain && brain->IsBlending();
}

void CameraController::FovShake(float shake, float duration) {
    engine::VirtualCamera* first = virtualCameras.empty() ? nullptr : virtualCameras[0].camera.Get();
    if (!first) {
        engine::Debug::LogError("CameraController: FovShake needs a first virtual camera");
        return;
    }
    engine::VirtualCamera& camera = *first;
    const engine::ComponentHandle<engine::VirtualCamera> handle(&camera);
    const float half = duration * 0.5f;
    // The shake value is the field of view to reach, not an offset: 50 over 0.4 seconds goes to 50
    // in 0.2, then to 60 in 0.2.
    TweenFieldOfView(camera, shake, half).OnComplete([handle, half] {
        // The camera may be destroyed while the tween runs, so the callbacks hold a handle instead
        // of the reference.
        engine::VirtualCamera* c = handle.Get();
        if (!c) return;
        TweenFieldOfView(*c, kRestingFieldOfView, half).OnComplete([handle] {
            // Written outright so the punch ends on exactly the resting value.
            if (engine::VirtualCamera* last = handle.Get()) last->lens.fieldOfView = kRestingFieldOfView;
        });
    });
}

}  // namespace game
