#include "platform/render/ParticleSimulation.h"

#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"

namespace engine {

void ParticleSimulation::Tick(FrameStage stage) {
    if (stage != FrameStage::LateUpdate) return;
    const float dt = Time::deltaTime();
    for (ParticleSystem* system : systems.items()) {
        if (system->isActiveAndEnabled()) system->Simulate(dt);
    }
}

}  // namespace engine
