#pragma once

#include <vector>

#include "game/feedback/CameraStatus.h"
#include "game/feedback/VirtualCameras.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Singleton.h"

namespace engine {
class CameraBrain;
}

namespace game {

// Decides which camera set-up is live by giving its virtual cameras the high priority, and tells
// listeners once the brain's blend to it has ended. Also plays the field-of-view punch.
class CameraController : public engine::Singleton<CameraController> {
public:
    // Element 0 is also the camera whose field of view FovShake animates.
    std::vector<VirtualCameras> virtualCameras;
    // Replaced at creation, so only listeners added at run time count; all are dropped after each raise.
    engine::GameEvent onCameraBlendComplete;

    template <class V>
    void Fields(V& v) {
        v("virtualCameras", virtualCameras);
        v("onCameraBlendComplete", onCameraBlendComplete);
    }

    void OnCreate() override;
    void OnStart() override;

    // Runs a switch routine: after `delay` it applies `status`, then waits for the blend that follows and
    // raises onCameraBlendComplete once it ends. A switch to a status whose routine already waits for a
    // blend applies it and joins that routine, so requests for a status already live (each level start
    // asks for Camera1) do not pile up routines that wait for ever.
    void SetCameraStatus(CameraStatus status, float delay = 0);
    // Field of view of element 0 to `shake` and back to 60 over `duration` seconds in all.
    void FovShake(float shake, float duration);

    // The status most recently applied.
    CameraStatus camStatus() const { return _camStatus; }

private:
    engine::Routine _SetCameraStatus(CameraStatus status, float delay);
    bool IsBrainBlending() const;

    static constexpr int _activeValue = 10;
    static constexpr int _passiveValue = 1;

    engine::ComponentHandle<engine::CameraBrain> _brain;
    CameraStatus _camStatus = CameraStatus::Camera1;
    // The statuses whose switch routine is waiting for a blend to begin or end.
    std::vector<CameraStatus> _waitingForBlend;
};

}  // namespace game
