#pragma once

#include "platform/engine/EngineService.h"

namespace engine {

// Gives the haptic backend its per-frame step, in which pattern pulses after the first one are played.
class HapticsService : public EngineService {
public:
    void Tick(FrameStage stage) override;
};

}  // namespace engine
