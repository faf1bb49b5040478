/*
 * Writes a 44-byte header and then the samples into one byte vector, with each number's lowest
 * byte first. The sizes in the header are computed from the sample count up front, so nothing is
 * patched afterwards.
 */
#include "tools/soundgen/WavEncoder.h"

#include <string_view>

namespace soundgen {

namespace {

void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    for (char c : tag) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, std::uint32_t sampleRate) {
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Leaves out the tag and this field itself: 44 - 8 = 36, plus the data.
    Put(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    // Length of the format fields that follow, up to the data tag.
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, sampleRate, 4);
    // Bytes per second: 44100 Hz gives 88200.
    Put(out, sampleRate * kBytesPerSample, 4);
    Put(out, kBytesPerSample, 2);
    Put(out, 16, 2);
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    for (std::int16_t sample : samples) {
        // A sample of -2 becomes 0xFFFE and is written as FE FF.
        Put(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

}  // namespace soundgen
