#pragma once

#include "game/feedback/CameraStatus.h"
#include "platform/engine/Handles.h"

namespace engine {
class VirtualCamera;
}

namespace game {

// One camera set-up: the virtual camera that is live while the controller's status is `status`.
struct VirtualCameras {
    CameraStatus status = CameraStatus::Camera1;
    engine::ComponentHandle<engine::VirtualCamera> camera;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("camera", camera);
    }
};

}  // namespace game
