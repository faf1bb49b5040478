#include "platform/audio/AudioService.h"

#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"

namespace engine {

void AudioService::Tick(FrameStage stage) {
    if (stage == FrameStage::Devices) {
        Audio::Update(Engine::Current()->clock().delta());
    }
}

}  // namespace engine
