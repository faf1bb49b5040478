#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"

namespace engine {

// What reading a WAV file gave: a clip, or a one-line error naming the file and the fault.
struct WavReadResult {
    std::shared_ptr<const AudioClip> clip;
    std::string error;
};

// Reads uncompressed PCM WAV (8-bit unsigned or 16-bit signed, mono or stereo). Every size in the file is
// checked against the bytes that are really there, so a damaged or hostile file only yields an error.
class WavReader {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
    static constexpr std::uint32_t kMinSampleRate = 1000;
    static constexpr std::uint32_t kMaxSampleRate = 192000;

    // The clip and the error texts are named `name`, or the path when no name is given.
    static WavReadResult ReadFile(const std::filesystem::path& path, std::string name = {});
    // `name` is used for the clip and in error texts.
    static WavReadResult Parse(std::span<const std::uint8_t> bytes, const std::string& name);
};

}  // namespace engine
