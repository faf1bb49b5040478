/*
 * Compares the mixer's playing list with the voices already sounded, by id, and tells the graph
 * the differences. Voices gone from the list are stopped and forgotten first. After that, new ones
 * start and altered ones change.
 */
#include "platform/audio/GraphVoices.h"

#include <algorithm>

namespace engine {

void GraphVoices::Sync(const std::vector<VoiceView>& playing, bool sounding, Graph& graph) {
    std::erase_if(_sounding, [&](const Sounding& voice) {
        const bool held =
            std::any_of(playing.begin(), playing.end(), [&](const VoiceView& v) { return v.id == voice.id; });
        if (!held) graph.Stop(voice.id);
        return !held;
    });
    for (const VoiceView& voice : playing) {
        const auto found = std::find_if(_sounding.begin(), _sounding.end(),
                                        [&](const Sounding& s) { return s.id == voice.id; });
        if (found == _sounding.end()) {
            // Leaving the voice unrecorded makes the next Sync try it again.
            if (!sounding) continue;
            graph.Start(voice);
            _sounding.push_back({voice.id, voice.loop, voice.volume});
        } else if (found->loop != voice.loop || found->volume != voice.volume) {
            graph.Change(voice.id, voice.loop, voice.volume);
            found->loop = voice.loop;
            found->volume = voice.volume;
        }
    }
}

}  // namespace engine
