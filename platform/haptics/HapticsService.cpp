#include "platform/haptics/HapticsService.h"

#include "platform/engine/Engine.h"
#include "platform/haptics/Haptics.h"

namespace engine {

void HapticsService::Tick(FrameStage stage) {
    if (stage == FrameStage::Devices) {
        Haptics::Update(Engine::Current()->clock().delta());
    }
}

}  // namespace engine
