/*
 * Steps the registered particle systems by the frame's delta time; a disabled or inactive one is
 * skipped, so its particles freeze.
 */
#include "platform/render/ParticleSimulation.h"

#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"

namespace engine {

void ParticleSimulation::Tick(FrameStage) {
    const float dt = Time::deltaTime();
    for (const auto& entry : systems.entries()) {
        if (entry.item->isEnabledInHierarchy()) entry.item->Simulate(dt);
    }
}

}  // namespace engine
