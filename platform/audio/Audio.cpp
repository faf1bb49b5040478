#include "platform/audio/Audio.h"

#include "platform/audio/SilentAudioDevice.h"

namespace engine {
namespace {

// The device is declared after the mixer so it is destroyed first and never pulls from a dead mixer.
struct AudioState {
    Mixer mixer;
    std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudioDevice>(mixer);
};

AudioState& State() {
    static AudioState state;
    return state;
}

}  // namespace

Mixer& Audio::GetMixer() {
    return State().mixer;
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    AudioState& state = State();
    // The old device goes first: an SDL device must stop pulling before anything else changes.
    state.device.reset();
    state.device = device ? std::move(device) : std::make_unique<SilentAudioDevice>(state.mixer);
}

void Audio::Update(double deltaSeconds) {
    State().device->Update(deltaSeconds);
}

void Audio::SetSuspended(bool suspended) {
    State().device->SetSuspended(suspended);
}

bool Audio::IsRunning() {
    return State().device->IsRunning();
}

}  // namespace engine
