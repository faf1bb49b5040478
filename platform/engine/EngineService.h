#pragma once

namespace engine {

// The steps of a frame that platform services (tweens, UI events, picking, physics, rendering) hook into.
enum class FrameStage { PointerDispatch, Physics, Tweens, LateUpdate, Render };

// A per-engine subsystem of the platform layer, created on first use and destroyed with the engine.
class EngineService {
public:
    virtual ~EngineService() = default;
    virtual void Tick(FrameStage /*stage*/) {}
};

}  // namespace engine
