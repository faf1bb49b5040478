/*
 * Passes the engine clock's delta to Haptics on each tick, so Engine::Current() must be set.
 */
#include "platform/haptics/HapticsService.h"

#include "platform/engine/Engine.h"
#include "platform/haptics/Haptics.h"

namespace engine {

void HapticsService::Tick(FrameStage) {
    Haptics::Update(Engine::Current()->clock().delta());
}

}  // namespace engine
