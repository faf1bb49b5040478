/*
 * Checks the mixer by itself, mostly by mixing a few known samples and comparing the output
 * values. The helpers make short mono clips and mix a number of stereo frames, and voices are
 * followed through the id that Play returns. Where clip and mixer both run at 1000 Hz, one output
 * frame is one clip frame and one millisecond, so positions can be read off the frame count. The
 * last test mixes on a second thread while voices change.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/audio/Mixer.h"

namespace engine {
namespace {

std::shared_ptr<const AudioClip> Mono(std::vector<float> samples, int rate = 1000) {
    return AudioClip::FromSamples("mono", rate, 1, std::move(samples));
}

// Mixes `frames` stereo frames and returns them interleaved.
std::vector<float> MixFrames(Mixer& mixer, std::size_t frames) {
    // Filled with a value far outside full scale, so any sample that Mix does not overwrite shows
    // up, silence included.
    std::vector<float> out(frames * 2, 99.0f);
    mixer.Mix(out);
    return out;
}

TEST(Mixer, MonoGoesToBothSidesAtItsVolume) {
    Mixer mixer(1000);
    mixer.Play(Mono({0.5f, -0.25f, 1.0f}), false, 0.5f);
    // The first sample gives 0.5 * 0.5 = 0.25 on both sides; the fourth frame lies past the
    // three-frame clip and is silent.
    EXPECT_EQ(MixFrames(mixer, 4),
              (std::vector<float>{0.25f, 0.25f, -0.125f, -0.125f, 0.5f, 0.5f, 0.0f, 0.0f}));
}

TEST(Mixer, StereoKeepsItsSidesAndVoicesAddUpClippedToFullScale) {
    Mixer mixer(1000);
    mixer.Play(AudioClip::FromSamples("stereo", 1000, 2, {0.25f, -0.5f, 0.75f, -0.75f}), false, 1.0f);
    mixer.Play(Mono({0.5f, 0.5f}), false, 1.0f);
    // The first frame is 0.25 + 0.5 = 0.75 and -0.5 + 0.5 = 0; in the second, the left side's 0.75
    // + 0.5 = 1.25 is cut to 1.
    EXPECT_EQ(MixFrames(mixer, 2), (std::vector<float>{0.75f, 0.0f, 1.0f, -0.25f}));
}

TEST(Mixer, VolumeIsClampedToUnitRange) {
    Mixer mixer(1000);
    // A volume of 3 counts as 1 and -1 as 0. Unclamped, the two frames would come out as 1 and
    // -0.5.
    const VoiceId loud = mixer.Play(Mono({0.5f, 0.5f}), false, 3.0f);
    EXPECT_EQ(MixFrames(mixer, 1), (std::vector<float>{0.5f, 0.5f}));
    mixer.SetVolume(loud, -1.0f);
    EXPECT_EQ(MixFrames(mixer, 1), (std::vector<float>{0.0f, 0.0f}));
}

TEST(Mixer, ResamplesLinearlyToTheOutputRate) {
    // Each output frame moves the voice half a clip frame, so the second one falls between samples
    // 0 and 1 and gives 0.5.
    Mixer mixer(2000);
    mixer.Play(Mono({0.0f, 1.0f, 0.0f}), false, 1.0f);
    // Two output frames per clip frame; the last frame does not blend into silence past the end.
    EXPECT_EQ(MixFrames(mixer, 7),
              (std::vector<float>{0, 0, 0.5f, 0.5f, 1, 1, 0.5f, 0.5f, 0, 0, 0, 0, 0, 0}));
}

TEST(Mixer, AOneShotEndsAfterItsLastFrame) {
    Mixer mixer(1000);
    const VoiceId voice = mixer.Play(Mono({0.1f, 0.2f, 0.3f}), false, 1.0f);
    MixFrames(mixer, 2);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_DOUBLE_EQ(mixer.Position(voice), 0.002);
    MixFrames(mixer, 1);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    // A voice that has ended reports 0, not the time at which it ended.
    EXPECT_EQ(mixer.Position(voice), 0.0);
    EXPECT_EQ(mixer.PlayingCount(), 0u);
    EXPECT_EQ(MixFrames(mixer, 1), (std::vector<float>{0.0f, 0.0f}));
}

TEST(Mixer, ALoopWrapsToItsStartAndEndsWhenLoopingIsTurnedOff) {
    Mixer mixer(1000);
    const VoiceId voice = mixer.Play(Mono({0.1f, 0.2f, 0.3f}), true, 1.0f);
    const std::vector<float> out = MixFrames(mixer, 5);
    // Stereo frames take two floats, so index 6 is frame 3, where the three-frame clip starts
    // over; after five frames the voice is at frame 2.
    EXPECT_FLOAT_EQ(out[6], 0.1f);
    EXPECT_FLOAT_EQ(out[8], 0.2f);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_DOUBLE_EQ(mixer.Position(voice), 0.002);
    // One frame of the current pass is left, so a single mixed frame ends the voice.
    mixer.SetLoop(voice, false);
    MixFrames(mixer, 1);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST(Mixer, AdvanceMovesVoicesOnWithoutSound) {
    Mixer mixer(1000);
    const VoiceId once = mixer.Play(Mono(std::vector<float>(500, 0.1f)), false, 1.0f);  // 0.5 s
    const VoiceId loop = mixer.Play(Mono(std::vector<float>(400, 0.1f)), true, 1.0f);   // 0.4 s
    mixer.Advance(0.3);
    EXPECT_TRUE(mixer.IsPlaying(once));
    EXPECT_NEAR(mixer.Position(once), 0.3, 1e-9);
    mixer.Advance(0.2);
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_TRUE(mixer.IsPlaying(loop));
    // 0.5 s into a 0.4 s loop is 0.1 s into its second pass.
    EXPECT_NEAR(mixer.Position(loop), 0.1, 1e-9);
}

TEST(Mixer, StopEndsOneVoiceAndStaleIdsStayHarmless) {
    Mixer mixer(1000);
    const auto clip = Mono({0.5f, 0.5f, 0.5f});
    const VoiceId first = mixer.Play(clip, true, 1.0f);
    const VoiceId second = mixer.Play(clip, true, 1.0f);
    EXPECT_NE(first, second);
    mixer.Stop(first);
    EXPECT_FALSE(mixer.IsPlaying(first));
    EXPECT_TRUE(mixer.IsPlaying(second));
    // The id is already stale here. The next mix still gives the second voice's full 0.5, so
    // neither call reached it.
    mixer.Stop(first);
    mixer.SetVolume(first, 0.1f);
    EXPECT_EQ(MixFrames(mixer, 1), (std::vector<float>{0.5f, 0.5f}));
    mixer.StopAll();
    EXPECT_EQ(mixer.PlayingCount(), 0u);
    EXPECT_FALSE(mixer.Play(nullptr, false, 1.0f));
}

TEST(Mixer, SixteenBitOutputIsRoundedAndClipped) {
    Mixer mixer(1000);
    mixer.Play(Mono({0.5f, -1.0f, 1.0f}), false, 1.0f);
    mixer.Play(Mono({0.0f, -1.0f, 0.5f}), false, 1.0f);
    std::vector<std::int16_t> out(6);
    mixer.Mix(out);
    // The sums are 0.5, -2 and 1.5. Scaled by 32767, 0.5 becomes 16383.5 and rounds to 16384; the
    // others are clipped first, which makes -32767 the lowest value and not -32768.
    EXPECT_EQ(out, (std::vector<std::int16_t>{16384, 16384, -32767, -32767, 32767, 32767}));
}

// The audio thread mixes while the game plays and stops voices; run under tsan this shows the locking.
TEST(Mixer, MixingOnAnotherThreadWhileTheGameChangesVoices) {
    Mixer mixer(48000);
    const auto clip = Mono(std::vector<float>(64, 0.1f), 48000);
    std::thread audioThread([&] {
        // 256 floats are 128 stereo frames, twice the clip's 64, so one-shots can end and loops
        // wrap within a single call.
        std::vector<float> buffer(256);
        for (int i = 0; i < 2000; ++i) {
            mixer.Mix(buffer);
            std::this_thread::yield();
        }
    });
    for (int i = 0; i < 2000; ++i) {
        const bool loop = i % 2 == 0;
        const VoiceId voice = mixer.Play(clip, loop, 0.5f);
        // A one-shot may already have ended on the other thread, so this call and the next must
        // cope with a stale id.
        mixer.SetVolume(voice, 0.25f);
        (void)mixer.Position(voice);
        if (loop) {
            mixer.Stop(voice);
        }
    }
    // Joined before the final count, so that no mixing is going on and the thread is done with the
    // local mixer and clip.
    audioThread.join();
    mixer.StopAll();
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

}  // namespace
}  // namespace engine
