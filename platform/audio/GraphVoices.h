#pragma once

#include <vector>

#include "platform/audio/Mixer.h"

namespace engine {

// Keeps an audio graph's voices in step with the mixer's: the mixer says what plays and where it has got
// to, in game time, and the graph sounds it. A voice the mixer starts while the graph cannot sound (a
// context still waiting for the player's first touch) starts once it can, where the mixer has got to; a
// voice the mixer no longer holds (stopped, or played out) is stopped in the graph.
class GraphVoices {
public:
    // What the graph is told.
    class Graph {
    public:
        virtual ~Graph() = default;
        virtual void Start(const VoiceView& voice) = 0;
        virtual void Change(VoiceId id, bool loop, float volume) = 0;
        virtual void Stop(VoiceId id) = 0;
    };

    // `playing` as Mixer::Voices gives it; `sounding` says whether the graph makes sound now.
    void Sync(const std::vector<VoiceView>& playing, bool sounding, Graph& graph);

private:
    struct Sounding {
        VoiceId id;
        bool loop;
        float volume;
    };
    std::vector<Sounding> _sounding;
};

}  // namespace engine
