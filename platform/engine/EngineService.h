#pragma once

#include "platform/engine/FrameStage.h"

namespace engine {

// A per-engine subsystem of the platform layer, created on first use and destroyed with the engine. It
// ticks in the stage of kFrameStages that names its class; a service named nowhere never ticks.
class EngineService {
public:
    virtual ~EngineService() = default;
    virtual void Tick(FrameStage /*stage*/) {}
};

}  // namespace engine
