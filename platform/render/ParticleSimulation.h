#pragma once

#include <cstdint>

#include "platform/engine/EngineService.h"
#include "platform/render/ComponentList.h"

namespace engine {

class ParticleSystem;

// Advances every active particle system once a frame, after the late steps have placed the emitters.
class ParticleSimulation : public EngineService {
public:
    void Tick(FrameStage stage) override;

    ComponentList<ParticleSystem> systems;
    // Seeds for the systems' own generators: effects never draw from the game's shared random sequence.
    std::uint64_t NextSeed() { return ++_seeds * 0x9E3779B97F4A7C15ull; }

private:
    std::uint64_t _seeds = 0;
};

}  // namespace engine
