#pragma once

#include <cstdint>

namespace engine {

// Names one playing voice of the mixer. Ids are never reused, so an id kept after its voice ended
// simply reads as not playing; 0 names no voice.
struct VoiceId {
    std::uint64_t value = 0;

    explicit operator bool() const { return value != 0; }
    friend bool operator==(VoiceId, VoiceId) = default;
};

}  // namespace engine
