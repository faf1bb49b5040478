/*
 * Checks the two ways a mixer is moved on: by game time when no device is set, and by SDL's audio
 * thread while a device is open. The first test calls Audio::Update itself, the second just waits
 * and watches a voice's position.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/audio/SdlAudioDevice.h"

namespace engine {
namespace {

std::shared_ptr<const AudioClip> Tone(double seconds, int rate = 8000) {
    return AudioClip::FromSamples("tone", rate, 1,
                                  std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.2f));
}

TEST(SilentAudioDevice, PlaysClipsOutInGameTime) {
    Audio::SetDevice(nullptr);
    Mixer& mixer = Audio::GetMixer();
    const VoiceId shortClip = mixer.Play(Tone(0.1), false, 1.0f);
    const VoiceId loop = mixer.Play(Tone(0.1), true, 1.0f);
    // Five frames of 1/60 s make about 0.083 s, short of the 0.1 s clip; the sixth reaches its
    // end.
    for (int frame = 0; frame < 5; ++frame) {
        Audio::Update(1.0 / 60.0);
    }
    EXPECT_TRUE(mixer.IsPlaying(shortClip));
    Audio::Update(1.0 / 60.0);
    EXPECT_FALSE(mixer.IsPlaying(shortClip));
    EXPECT_TRUE(mixer.IsPlaying(loop));
    mixer.StopAll();
}

// SDL's dummy driver pulls from the mixer on its audio thread like a real card.
TEST(SdlAudioDevice, PullsTheMixerOnSdlsAudioThread) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // never the real sound card, whatever the environment says
    // Declared before the device that pulls from it, so it is destroyed after the device.
    Mixer mixer;
    auto device = SdlAudioDevice::Open(mixer);
    ASSERT_TRUE(device);
    EXPECT_GT(device->SampleRate(), 0);
    EXPECT_EQ(mixer.SampleRate(), device->SampleRate());
    // Far longer than the 10 s wait, so the voice cannot end and fall back to position 0.
    const VoiceId voice = mixer.Play(Tone(60.0), false, 1.0f);
    // A device that never pulls then fails the test instead of hanging it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mixer.Position(voice) == 0.0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GT(mixer.Position(voice), 0.0);
    device.reset();
    // Once closed, nothing pulls any more.
    const double stoppedAt = mixer.Position(voice);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(mixer.Position(voice), stoppedAt);
}

}  // namespace
}  // namespace engine
