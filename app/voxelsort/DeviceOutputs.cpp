#include "app/voxelsort/DeviceOutputs.h"

#include "platform/audio/Audio.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/SdlHapticBackend.h"

namespace voxelsort {

DeviceOutputs::DeviceOutputs() {
    // A device that cannot open has logged why; the game then plays on the silent one.
    if (auto device = engine::SdlAudioDevice::Open(engine::Audio::GetMixer())) engine::Audio::SetDevice(std::move(device));
    engine::Haptics::SetBackend(std::make_unique<engine::SdlHapticBackend>());
}

DeviceOutputs::~DeviceOutputs() {
    // Closed before the window shuts SDL down.
    engine::Audio::SetDevice(nullptr);
    engine::Haptics::SetBackend(nullptr);
}

}  // namespace voxelsort
