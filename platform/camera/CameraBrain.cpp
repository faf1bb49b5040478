/*
 * Once a frame, picks the live virtual camera and writes its pose to this object's transform and
 * Camera, either at once or as a blend. A blend runs from a pose frozen when the live camera
 * changed to the live camera's present pose, so a target that moves is still followed. With no
 * candidate, the view is left as it stands.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/camera/VirtualCameraRegistry.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace engine {

VirtualCamera* CameraBrain::activeVirtualCamera() const {
    return _live.Get();
}

VirtualCamera* CameraBrain::ChooseLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : Engine::Current()->Service<VirtualCameraRegistry>().cameras.Get()) {
        if (candidate->isEnabledInHierarchy() && (!best || candidate->priority > best->priority))
            best = candidate;
    }
    return best;
}

CameraBrain::Pose CameraBrain::Current() const {
    const Camera* camera = Find<Camera>();
    return {transform().position(), transform().rotation(), camera ? camera->fieldOfView : _from.fieldOfView};
}

void CameraBrain::Apply(const Pose& pose) {
    transform().SetPosition(pose.position);
    transform().SetRotation(pose.rotation);
    if (Camera* camera = Find<Camera>()) camera->fieldOfView = pose.fieldOfView;
}

void CameraBrain::OnAfterUpdate() {
    VirtualCamera* live = ChooseLive();
    if (!live) return;
    if (live != _live.Get()) {
        // _hadLive is still false for the first live camera, which makes that one a cut. A time of
        // 0 has to cut as well, because the blend divides by it.
        _blending = _hadLive && defaultBlend.style != CameraBlendStyle::Cut && defaultBlend.time > 0;
        // Read before anything is applied, so a change in mid-blend starts from the half-way pose
        // on show.
        _from = Current();
        _elapsed = 0;
        _live = ComponentHandle<VirtualCamera>(live);
        _hadLive = true;
    } else if (_blending) {
        _elapsed += Time::deltaTime();
    }
    const Pose target{live->transform().position(), live->transform().rotation(), live->lens.fieldOfView};
    if (!_blending) {
        Apply(target);
        return;
    }
    // With a time of 2 and 0.5 elapsed, t is 0.25; on the frame of the change it is 0.
    const float t = _elapsed / defaultBlend.time;
    const float k = defaultBlend.Evaluate(t);
    Apply({Vector3::Lerp(_from.position, target.position, k),
           Quaternion::Slerp(_from.rotation, target.rotation, k),
           _from.fieldOfView + (target.fieldOfView - _from.fieldOfView) * k});
    // Frame times summed in float fall a hair short of the blend's time; that hair is not a frame more.
    if (t >= 1 - 1e-5f) _blending = false;
}

}  // namespace engine
