#pragma once

#include "platform/camera/CameraBlendDefinition.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handles.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace engine {

class VirtualCamera;

// Sits on the main camera and puts it where the live virtual camera says: the active, enabled one with
// the highest priority (the one that woke first among equals). When the live one changes, the camera
// blends there from wherever it is, position, rotation and field of view together. The first live camera
// is cut to.
class CameraBrain : public Component {
public:
    CameraBlendDefinition defaultBlend;

    template <class V>
    void Fields(V& v) {
        v("defaultBlend", defaultBlend);
    }

    void OnAfterUpdate() override;

    bool IsBlending() const { return _blending; }
    VirtualCamera* activeVirtualCamera() const;

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        float fieldOfView = 60;
    };
    VirtualCamera* ChooseLive() const;
    Pose Current() const;
    void Apply(const Pose& pose);

    ComponentHandle<VirtualCamera> _live;
    bool _hadLive = false;
    bool _blending = false;
    float _elapsed = 0;
    Pose _from;
};

}  // namespace engine
