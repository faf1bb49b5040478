#pragma once

#include "platform/engine/EngineService.h"

namespace engine {

// Moves the audio device on once a frame, at the frame's start, so voices started in one frame have
// played that frame's delta time when the next one begins.
class AudioService : public EngineService {
public:
    void Tick(FrameStage stage) override;
};

}  // namespace engine
