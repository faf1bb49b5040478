#pragma once

#include "platform/camera/LensSettings.h"
#include "platform/engine/Component.h"

namespace engine {

// A camera set-up: where the view stands (this object's transform) and its lens. The camera brain shows
// the active, enabled one with the highest priority.
class VirtualCamera : public Component {
public:
    int priority = 10;
    LensSettings lens;

    template <class V>
    void Fields(V& v) {
        v("priority", priority);
        v("lens", lens);
    }

    void OnCreate() override;
    void OnDestroy() override;

    void SetPriority(int value) { priority = value; }
};

}  // namespace engine
