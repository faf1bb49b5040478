/*
 * Checks audio sources against the mixer with no output device, so that sounds move on with the
 * engine's frames and a test can step to just before or just after a clip's end. Play() starts a
 * voice in the mixer, and isPlaying() and time() report how it is getting on. Later tests take the
 * component through scene loading, cloning and writing. The mixer is static and outlives each
 * test, so the fixture empties it first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Clone.h"
#include "platform/engine/SceneDocument.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

class AudioSourceTest : public testing_support::EngineFixture {
protected:
    // Registration has to come before a scene document names "AudioSource", since components are
    // looked up by that name.
    AudioSourceTest() {
        Audio::SetDevice(nullptr);
        Audio::GetMixer().StopAll();
        RegisterAudioComponents();
    }

    // Load gives null for a sound it cannot read, so tests that go on to use the clip assert on it
    // first.
    AudioSource& MakeSource(const std::string& sound, bool loop = false) {
        AudioSource& source = SceneObject::Create("speaker").AddComponent<AudioSource>();
        source.clip = AudioClips::Load(sound);
        source.loop = loop;
        return source;
    }
};

TEST_F(AudioSourceTest, AShippedSoundPlaysOutInGameTime) {
    AudioSource& source = MakeSource("sounds/pickup.wav");
    ASSERT_TRUE(source.clip);
    const double length = source.clip->Length();
    // The steps below count in frames from both ends of the sound, which needs a clip longer than
    // a few frames.
    ASSERT_GT(length, 4 * kFrame);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    Step(2);
    EXPECT_NEAR(source.time(), 2 * kFrame, 1e-6);
    // Two frames have been played, so this stops about one frame before the end, and the two
    // frames after it go past the end.
    StepSeconds(length - 3 * kFrame);
    EXPECT_TRUE(source.isPlaying());
    Step(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);
}

TEST_F(AudioSourceTest, ALoopPlaysOnUntilLoopingIsTurnedOffOrItIsStopped) {
    AudioSource& source = MakeSource("sounds/coin.wav", true);
    ASSERT_TRUE(source.clip);
    const double length = source.clip->Length();
    source.Play();
    StepSeconds(3 * length);
    EXPECT_TRUE(source.isPlaying());
    // The position wraps with each pass and does not add up over the three lengths.
    EXPECT_LT(source.time(), length);

    source.loop = false;
    // The voice finishes the pass it is in, which takes at most one length; the extra frame covers
    // the rounding to whole frames.
    StepSeconds(length + kFrame);
    EXPECT_FALSE(source.isPlaying()) << "the field change reached the playing voice";

    source.Play();
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndDestroyingTheSourceStopsItsSound) {
    AudioSource& source = MakeSource("sounds/win.wav");
    source.Play();
    // Moves the position off zero, so that a time of 0 after the second Play() shows a restart.
    Step(3);
    source.Play();
    EXPECT_EQ(source.time(), 0.0);
    EXPECT_EQ(Audio::GetMixer().PlayingCount(), 1u) << "a restart replaces the voice";
    Destroy(source.sceneObject());
    Step();
    EXPECT_EQ(Audio::GetMixer().PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, PlayingWithoutAClipOrWhileDisabledIsAWarning) {
    AudioSource& empty = SceneObject::Create("mute").AddComponent<AudioSource>();
    empty.Play();
    EXPECT_EQ(CountLog("The audio source on \"mute\" has no clip to play.", LogType::Warning), 1);

    AudioSource& disabled = MakeSource("sounds/drop.wav");
    disabled.enabled = false;
    disabled.Play();
    EXPECT_EQ(CountLog("Cannot play the disabled audio source on \"speaker\".", LogType::Warning), 1);
    // Covers both sources: neither refused call left a voice in the mixer.
    EXPECT_EQ(Audio::GetMixer().PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, ScenesNameClipsByFileAndCopiesShareThem) {
    const auto scene = nlohmann::json::parse(R"({"name": "s", "objects": [
        {"name": "music", "components": [{"type": "AudioSource", "clip": "sounds/star.wav", "loop": true,
                                          "volume": 0.5}]}]})");
    ASSERT_TRUE(SceneDocument::LoadInto(engine->activeScene(), scene, "inline"));
    auto* source = engine->activeScene().FindComponentOfType<AudioSource>();
    ASSERT_TRUE(source && source->clip);
    EXPECT_EQ(source->clip->Name(), "sounds/star.wav");
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    // Compares pointers, not contents: loading the same name again gives the very same clip.
    EXPECT_EQ(source->clip, AudioClips::Load("sounds/star.wav")) << "a sound file is read once and shared";

    const AudioSource* copy = Clone(source->sceneObject()).Find<AudioSource>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->clip, source->clip);
    const ComponentType* type = ComponentRegistry::Get().Find("AudioSource");
    ASSERT_TRUE(type);
    // Writing gives back just the three fields the scene had set, with the clip as its file name
    // again.
    EXPECT_EQ(type->write(*copy),
              nlohmann::json::parse(R"({"clip": "sounds/star.wav", "loop": true, "volume": 0.5})"));
}

TEST_F(AudioSourceTest, ABrokenSoundInASceneIsOneErrorNamingFileObjectAndField) {
    const auto scene = nlohmann::json::parse(R"({"name": "s", "objects": [
        {"name": "speaker", "components": [{"type": "AudioSource", "clip": "sounds/none.wav"}]}]})");
    // The third argument is the name that opens the error message, so a reader can tell which
    // document is at fault.
    EXPECT_FALSE(SceneDocument::LoadInto(engine->activeScene(), scene, "level.scene"));
    EXPECT_EQ(
        CountLog(
            "level.scene: object \"speaker\", field \"AudioSource.clip\": sounds/none.wav: cannot read file",
            LogType::Error),
        1);
    // A path that climbs out of the data folder gives null and a message of its own, different
    // from that of an unreadable file.
    EXPECT_EQ(AudioClips::Load("../secrets.wav"), nullptr);
    EXPECT_TRUE(HasLog("../secrets.wav: not a file inside the data folder"));
}

}  // namespace
}  // namespace engine
