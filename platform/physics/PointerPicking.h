#pragma once

#include "platform/engine/EngineService.h"

namespace engine {

// A press that the UI did not take is cast as a ray from the main camera; every enabled component of the
// nearest collider's object gets OnPointerDown. Made after the event system, so it ticks after it.
class PointerPicking : public EngineService {
public:
    PointerPicking();
    void Tick(FrameStage stage) override;

private:
    bool _warnedNoCamera = false;
};

}  // namespace engine
