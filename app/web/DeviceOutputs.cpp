#include "app/voxelsort/DeviceOutputs.h"

#include "platform/audio/Audio.h"
#include "platform/audio/WebAudioDevice.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/WebHapticBackend.h"

namespace voxelsort {

// The page's sound and vibration: WebAudio and navigator.vibrate.
DeviceOutputs::DeviceOutputs() {
    // A page without WebAudio has logged it; the game then plays on the silent device.
    if (auto device = engine::WebAudioDevice::Open(engine::Audio::GetMixer())) engine::Audio::SetDevice(std::move(device));
    engine::Haptics::SetBackend(std::make_unique<engine::WebHapticBackend>());
}

DeviceOutputs::~DeviceOutputs() {
    engine::Audio::SetDevice(nullptr);
    engine::Haptics::SetBackend(nullptr);
}

}  // namespace voxelsort
