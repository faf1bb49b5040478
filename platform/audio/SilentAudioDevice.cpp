/*
 * Advances the mixer by game time; a zero or negative delta moves nothing.
 */
#include "platform/audio/SilentAudioDevice.h"

namespace engine {

void SilentAudioDevice::Update(double deltaSeconds) {
    if (deltaSeconds > 0.0) {
        _mixer.Advance(deltaSeconds);
    }
}

}  // namespace engine
