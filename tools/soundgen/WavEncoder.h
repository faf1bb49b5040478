#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace soundgen {

// The bytes of a canonical uncompressed WAV file: 16-bit signed mono PCM.
std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, std::uint32_t sampleRate);

}  // namespace soundgen
