/*
 * Hands the current engine's clock delta to the audio layer on each tick.
 */
#include "platform/audio/AudioService.h"

#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"

namespace engine {

void AudioService::Tick(FrameStage) {
    Audio::Update(Engine::Current()->clock().delta());
}

}  // namespace engine
