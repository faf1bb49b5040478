/*
 * Builds small scenes from JSON text, asks a pool of audio sources to play clips, and checks which
 * source plays and what gets logged. A test normally calls Build, steps one frame so the
 * controller starts, keeps some sources occupied through Busy, requests a clip and steps again
 * before looking. The results are read back through Playing, which searches the controller's own
 * pool, and through PoolLines, which filters the shared log. The order of Busy, the first Step and
 * the request matters, because the mute is read at start and the source is picked when the clip's
 * delay ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControllerSceneTest.h"
#include "game/feedback/SoundController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace game_tests {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using game::SoundController;

// Makes a mono clip whose samples all hold 0.1. Its length follows from the sample count: 0.5 s at
// 8000 Hz gives 4000 samples, and 30 s gives 240000.
std::shared_ptr<const AudioClip> Tone(const std::string& name, double seconds) {
    constexpr int kRate = 8000;
    return AudioClip::FromSamples(name, kRate, 1,
                                  std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.1f));
}

class SoundControllerTest : public ControllerSceneTest {
protected:
    void SetUp() override { Load("[" + ControllerNodes() + "]"); }

    // A sound controller with one source per name under it.
    void Build(const std::vector<std::string>& sources, bool muteInDebug = false) {
        // The children are joined into one JSON array, with a comma before each entry but the
        // first. An empty list of names gives "children": [], a controller without sources.
        std::string children;
        for (const std::string& name : sources) {
            children += std::string(children.empty() ? "" : ",") + R"({"name": ")" + name +
                        R"(", "components": [{"type": "AudioSource"}]})";
        }
        Load(std::string(R"([{"name": "Sound", "components": [{"type": "SoundController",
             "muteInDebug": )") +
             (muteInDebug ? "true" : "false") + R"(}], "children": [)" + children + "]}]");
    }
    SoundController& sound() { return Get<SoundController>("Sound"); }
    AudioSource& Source(const std::string& name) { return Get<AudioSource>("Sound/" + name); }
    // Occupies a source with the 30 s clip, which outlasts the stepped time of the tests, so the
    // source stays busy until something stops it.
    void Busy(const std::string& name) {
        Source(name).clip = longClip;
        Source(name).Play();
    }
    // The pool's own log lines, in order.
    std::vector<std::string> PoolLines() const {
        // The log is shared with the rest of the scene, so lines are picked by fixed fragments of
        // the pool's messages. Rewording one of those messages in the controller empties this
        // list.
        std::vector<std::string> lines;
        for (const auto& entry : logs()) {
            const std::string& m = entry.message;
            if (m.find("Settling in.") != std::string::npos || m.find("Continuing...") != std::string::npos ||
                m.find("There are no available Audio Sources") != std::string::npos) {
                lines.push_back(m);
            }
        }
        return lines;
    }
    // The source that plays `clip`, or null.
    AudioSource* Playing(const std::shared_ptr<const AudioClip>& clip) {
        // Clips are compared by pointer, so two tones with equal samples still count as different.
        // A source that holds the clip but is not playing does not count either, which lets a null
        // result mean "not started or already stopped".
        for (const auto& handle : sound().AudioSources) {
            if (handle && handle.Get()->clip == clip && handle.Get()->isPlaying()) return handle.Get();
        }
        return nullptr;
    }

    // Half a second is long enough to be still playing when a test looks shortly after the start.
    // A null from Playing then means that the clip did not start, not that it ran out.
    std::shared_ptr<const AudioClip> clip = Tone("click", 0.5);
    std::shared_ptr<const AudioClip> longClip = Tone("music", 30);
};

// The pool does not stop at the first idle source: it walks through the whole list, logs a line
// for each source, and the last idle one wins.
TEST_F(SoundControllerTest, ThePoolHandsOutTheLastIdleSourceAndLogsEveryOne) {
    struct Case {
        std::vector<std::string> busy;
        std::string chosen;
        std::vector<std::string> lines;
    };
    // With A and C busy, the walk logs A as playing, B as available and C as playing, so B is
    // chosen. With three busy sources a fourth line follows and a new source is made.
    const std::vector<Case> cases = {
        {{},
         "Source C",
         {"Source A is available. Settling in.", "Source B is available. Settling in.",
          "Source C is available. Settling in."}},
        {{"Source A", "Source C"},
         "Source B",
         {"Source A is playing. Continuing...", "Source B is available. Settling in.",
          "Source C is playing. Continuing..."}},
        {{"Source A", "Source B", "Source C"},
         "New Audio Source",
         {"Source A is playing. Continuing...", "Source B is playing. Continuing...",
          "Source C is playing. Continuing...",
          "There are no available Audio Sources. Creating a new one..."}},
    };
    for (const Case& c : cases) {
        Build({"Source A", "Source B", "Source C"});
        // The controller has to start before the sources are made busy, as in a running game.
        Step();
        for (const std::string& name : c.busy) Busy(name);
        // Drops the lines of the startup and of earlier cases, so PoolLines holds just those of
        // the request below.
        ClearLog();
        sound().PlayAudio(clip);
        EXPECT_EQ(Playing(clip), nullptr) << "a one-shot waits at least a frame";
        Step();
        AudioSource* chosen = Playing(clip);
        // Stops here on null, since the next line dereferences the pointer.
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->sceneObject().name(), c.chosen);
        EXPECT_EQ(PoolLines(), c.lines);
        // Removes this pool before the next round builds another object called "Sound", which the
        // lookups by path would otherwise confuse with it.
        engine::Destroy(Object("Sound"));
        Step();
    }
}

// Both sources are busy, so the first loop creates a third source. That one now plays the long
// clip and is busy too, so the second loop creates a fourth: 2 + 2 = 4.
TEST_F(SoundControllerTest, ABusyPoolGrowsByOneSourcePerClipAndKeepsIt) {
    Build({"Source A", "Source B"});
    Step();
    Busy("Source A");
    Busy("Source B");
    for (int i = 0; i < 2; ++i) {
        sound().PlayLoopAudio(longClip);
    }
    // No frame has passed since the requests: a loop gets its source within the call, unlike a
    // one-shot. The assertion also guards the indexing below.
    ASSERT_EQ(sound().AudioSources.size(), 4u);
    for (std::size_t i = 2; i < 4; ++i) {
        const engine::SceneObject& created = sound().AudioSources[i].Get()->sceneObject();
        EXPECT_EQ(created.name(), "New Audio Source");
        EXPECT_EQ(created.transform().parent(), &Object("Sound").transform());
        EXPECT_EQ(created.transform().localPosition(), engine::Vector3{});
    }
    // A level load stops the sources, which makes the four of them idle again, so the next clip
    // needs no fifth.
    AnnounceLevelLoaded();
    sound().PlayAudio(clip);
    Step();
    EXPECT_EQ(sound().AudioSources.size(), 4u) << "idle sources are reused";
}

// Starting with no children is allowed and creates nothing. The walk over an empty pool finds no
// idle source, so the first clip takes the same path as a fully busy pool.
TEST_F(SoundControllerTest, AnEmptyPoolCreatesItsFirstSourceOnTheFirstClip) {
    Build({});
    Step();
    EXPECT_TRUE(sound().AudioSources.empty());
    sound().PlayAudio(clip);
    Step();
    ASSERT_EQ(sound().AudioSources.size(), 1u);
    EXPECT_EQ(Playing(clip), sound().AudioSources[0].Get());
}

TEST_F(SoundControllerTest, TheSourceIsChosenWhenTheDelayEnds) {
    Build({"Source A", "Source B"});
    Step();
    sound().PlayAudio(clip, 0.5f);
    Busy("Source B");
    StepSeconds(0.45);
    EXPECT_EQ(Playing(clip), nullptr);
    StepSeconds(0.1);
    ASSERT_NE(Playing(clip), nullptr);
    EXPECT_EQ(Playing(clip)->sceneObject().name(), "Source A");
}

// Despite its name the flag does not silence the clip, which still plays. It suppresses the pool's
// log lines.
TEST_F(SoundControllerTest, MuteInDebugKeepsThePoolQuiet) {
    Build({"Source A"}, true);
    Step();
    ClearLog();
    sound().PlayAudio(clip);
    Step();
    EXPECT_NE(Playing(clip), nullptr);
    EXPECT_TRUE(PoolLines().empty());
}

TEST_F(SoundControllerTest, AStoredMuteIsReadAtStartAndStopsTheSources) {
    Build({"Source A"});
    // The record is changed before the first Step because the controller reads it when it starts.
    // The source is already playing by then, so there is something for the start to stop.
    record().audioMuted = true;
    Busy("Source A");
    Step();
    EXPECT_TRUE(sound().mute);
    EXPECT_FALSE(Source("Source A").isPlaying());
    sound().PlayAudio(clip);
    // The clip lasts 0.5 s, so after 0.1 s it would still be heard if the muted controller had
    // accepted it.
    StepSeconds(0.1);
    EXPECT_EQ(Playing(clip), nullptr);
}

// MuteAudio is a toggle: the first call mutes, the second unmutes, and both write the new state to
// the record. The stopped sources are not resumed.
TEST_F(SoundControllerTest, TogglingTheMuteRecordsItAndStopsEverySourceWhenTurnedOn) {
    Build({"Source A", "Source B"});
    Step();
    Busy("Source A");
    Busy("Source B");
    sound().MuteAudio();
    EXPECT_TRUE(sound().mute);
    EXPECT_TRUE(record().audioMuted);
    EXPECT_FALSE(Source("Source A").isPlaying());
    EXPECT_FALSE(Source("Source B").isPlaying());

    sound().MuteAudio();
    EXPECT_FALSE(sound().mute);
    EXPECT_FALSE(record().audioMuted);
    // Gives a restart one frame in which to show itself.
    Step();
    EXPECT_FALSE(Source("Source A").isPlaying()) << "turning the sound back on starts nothing";
}

// The request passes the mute check at once and then waits 0.5 s. Muting during the wait stops
// what is playing, but does not cancel the waiting clip, so it starts anyway.
TEST_F(SoundControllerTest, TheMuteIsLookedAtOnlyWhenAClipIsRequested) {
    Build({"Source A"});
    Step();
    sound().PlayAudio(clip, 0.5f);
    sound().MuteAudio();
    StepSeconds(0.55);
    EXPECT_NE(Playing(clip), nullptr) << "asked for before the mute";
}

TEST_F(SoundControllerTest, ALevelLoadStopsLoopsAndOneShots) {
    Build({"Source A", "Source B"});
    Step();
    AudioSource* loop = sound().PlayLoopAudio(longClip, 0, 0.5f);
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->loop);
    EXPECT_EQ(loop->volume, 0.5f);
    sound().PlayAudio(clip);
    Step();
    // Both sounds must be running before the level load, or the checks after it would pass with
    // nothing to stop.
    ASSERT_TRUE(loop->isPlaying());
    ASSERT_NE(Playing(clip), nullptr);
    AnnounceLevelLoaded();
    EXPECT_FALSE(Source("Source A").isPlaying());
    EXPECT_FALSE(Source("Source B").isPlaying());
}

}  // namespace
}  // namespace game_tests
