#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/audio/GraphVoices.h"

namespace engine {
namespace {

// Writes down what the graph is told, one line per call.
class GraphLog : public GraphVoices::Graph {
public:
    std::vector<std::string> lines;

    void Start(const VoiceView& voice) override {
        lines.push_back("start " + std::to_string(voice.id.value) + " at " + std::to_string(voice.position));
    }
    void Change(VoiceId id, bool loop, float volume) override {
        lines.push_back("change " + std::to_string(id.value) + (loop ? " loop " : " once ") +
                        std::to_string(volume));
    }
    void Stop(VoiceId id) override { lines.push_back("stop " + std::to_string(id.value)); }

    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

std::shared_ptr<const AudioClip> Tone() {
    return AudioClip::FromSamples("tone", 1000, 1, std::vector<float>(1000, 0.1f));
}

TEST(GraphVoices, FollowsTheMixerAndStartsLateVoicesWhereTheyHaveGotTo) {
    Mixer mixer(1000);
    GraphVoices voices;
    GraphLog graph;
    std::vector<VoiceView> playing;
    const auto sync = [&](bool sounding) {
        mixer.Voices(playing);
        voices.Sync(playing, sounding, graph);
        return graph.Take();
    };

    // Before the first touch the graph is silent: the voice waits, and the mixer moves it on.
    const VoiceId early = mixer.Play(Tone(), false, 0.5f);
    EXPECT_EQ(sync(false), std::vector<std::string>{});
    mixer.Advance(0.25);
    EXPECT_EQ(sync(true), std::vector<std::string>{"start 1 at 0.250000"});
    EXPECT_EQ(sync(true), std::vector<std::string>{}) << "a voice starts once";

    const VoiceId loop = mixer.Play(Tone(), true, 1.0f);
    mixer.SetVolume(early, 0.25f);
    mixer.SetLoop(early, true);
    EXPECT_EQ(sync(true), (std::vector<std::string>{"change 1 loop 0.250000", "start 2 at 0.000000"}));

    // Stopped by the game, or played out in game time: the graph stops it too.
    mixer.Stop(loop);
    mixer.SetLoop(early, false);
    EXPECT_EQ(sync(true), (std::vector<std::string>{"stop 2", "change 1 once 0.250000"}));
    mixer.Advance(1.0);
    EXPECT_EQ(sync(true), std::vector<std::string>{"stop 1"});

    // A voice that played out before the graph could sound never starts.
    mixer.Play(Tone(), false, 1.0f);
    EXPECT_EQ(sync(false), std::vector<std::string>{});
    mixer.Advance(2.0);
    EXPECT_EQ(sync(true), std::vector<std::string>{});
}

}  // namespace
}  // namespace engine
