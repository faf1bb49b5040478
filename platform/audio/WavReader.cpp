/*
 * Turns a WAV file into an AudioClip of float samples, or into an error that starts with the
 * sound's name. ReadFile loads the bytes and Parse works through them in order: the RIFF header,
 * the chunk list, the format fields, then the samples. Each check guards the reads and divisions
 * after it, so their order matters. The byte helpers do no bounds checks; callers must have made
 * sure of the size.
 */
#include "platform/audio/WavReader.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kMinFmtBytes = 16;
constexpr std::size_t kExtensibleFmtBytes = 40;
constexpr std::size_t kSubFormatOffset = 24;

// Assembles the bytes low one first, so the result does not depend on the machine's byte order:
// 0x44 0xAC gives 0xAC44, or 44100.
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// Compares exactly four bytes, so a shorter tag needs its padding space, as in "fmt ".
bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data() + at), 4) == tag;
}

WavReadResult Fail(const std::string& name, const std::string& problem) {
    return {nullptr, name + ": " + problem};
}

// Views into the caller's bytes, not copies; they are good only while that buffer lives. An unset
// member means the chunk was not found, which differs from a chunk found empty.
struct Chunks {
    std::optional<std::span<const std::uint8_t>> fmt;
    std::optional<std::span<const std::uint8_t>> data;
};

// Finds the first 'fmt ' and 'data' chunks, skipping the others, or says why the chunk list is broken.
std::optional<std::string> FindChunks(std::span<const std::uint8_t> body, Chunks& chunks) {
    std::size_t at = 0;
    // The offset never passes the end of the body, so this unsigned subtraction cannot wrap. Fewer
    // than 8 bytes left over at the end are ignored.
    while (body.size() - at >= kChunkHeaderBytes) {
        const std::uint32_t size = ReadU32(body, at + 4);
        const std::size_t payload = at + kChunkHeaderBytes;
        // Comparing with the bytes that remain, rather than adding the size to the offset, cannot
        // overflow however large the stated size is.
        if (size > body.size() - payload) {
            return "chunk '" + std::string(reinterpret_cast<const char*>(body.data() + at), 4) + "' of " +
                   std::to_string(size) + " bytes runs past the end of the file";
        }
        const auto content = body.subspan(payload, size);
        if (HasTag(body, at, "fmt ") && !chunks.fmt) {
            chunks.fmt = content;
        } else if (HasTag(body, at, "data") && !chunks.data) {
            chunks.data = content;
        }
        // Chunks are padded to an even length; a missing pad byte at the very end is tolerated.
        at = payload + size;
        // A 5-byte chunk at offset 0 ends at 13, so the next header is read from 14.
        if (size % 2 != 0 && at < body.size()) {
            ++at;
        }
    }
    return std::nullopt;
}

// Scales to -1..1 by the format's negative extreme. 8-bit samples are unsigned around 128, so 0
// gives -1, 128 gives 0 and 255 about 0.992; 16-bit samples are signed, so -32768 gives -1. Any
// width but 8 is read as 16, which Parse ensures.
float DecodeSample(std::span<const std::uint8_t> data, std::size_t index, int bits) {
    if (bits == 8) {
        return (static_cast<float>(data[index]) - 128.0f) / 128.0f;
    }
    const auto raw = static_cast<std::int16_t>(ReadU16(data, index * 2));
    return static_cast<float>(raw) / 32768.0f;
}

}  // namespace

WavReadResult WavReader::ReadFile(const std::filesystem::path& path, std::string name) {
    // The name labels errors and becomes the clip's name, so the full path stands in only when the
    // caller gave none.
    if (name.empty()) {
        name = path.string();
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return Fail(name, "cannot read file (" + error.message() + ")");
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxFileBytes) {
        return Fail(name, "file is " + std::to_string(size) + " bytes; a sound may be at most " +
                              std::to_string(kMaxFileBytes) + " bytes");
    }
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that failed to open, or that shrank since its size was taken, also ends up here.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return Fail(name, "cannot read file");
    }
    return Parse(bytes, name);
}

WavReadResult WavReader::Parse(std::span<const std::uint8_t> bytes, const std::string& name) {
    constexpr std::size_t kRiffHeaderBytes = 12;
    // The length test comes first because the tag checks read up to byte 12.
    if (bytes.size() < kRiffHeaderBytes || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        return Fail(name, "not a RIFF/WAVE file");
    }
    // A RIFF size that overstates the file is cut to the file; chunk sizes are checked on their own.
    const std::size_t riffEnd = std::min<std::size_t>(bytes.size(), std::size_t{8} + ReadU32(bytes, 4));
    // The stated size leaves out the first 8 bytes, so a size of 3 ends at byte 11, inside the
    // header, and would make the subtraction below wrap.
    if (riffEnd < kRiffHeaderBytes) {
        return Fail(name, "RIFF size " + std::to_string(ReadU32(bytes, 4)) + " is too small");
    }
    Chunks chunks;
    if (auto problem = FindChunks(bytes.subspan(kRiffHeaderBytes, riffEnd - kRiffHeaderBytes), chunks)) {
        return Fail(name, *problem);
    }
    if (!chunks.fmt) {
        return Fail(name, "has no 'fmt ' chunk");
    }
    if (!chunks.data) {
        return Fail(name, "has no 'data' chunk");
    }
    const auto fmt = *chunks.fmt;
    if (fmt.size() < kMinFmtBytes) {
        return Fail(name, "'fmt ' chunk is " + std::to_string(fmt.size()) + " bytes, less than 16");
    }
    const std::uint16_t format = ReadU16(fmt, 0);
    // An extensible header keeps the real format code at the start of its sub-format field, so it
    // is accepted only when long enough to hold that field and the code there is PCM.
    const bool extensiblePcm = format == kFormatExtensible && fmt.size() >= kExtensibleFmtBytes &&
                               ReadU16(fmt, kSubFormatOffset) == kFormatPcm;
    if (format != kFormatPcm && !extensiblePcm) {
        return Fail(name, "uses sample format " + std::to_string(format) + "; only uncompressed PCM is read");
    }
    const std::uint16_t channels = ReadU16(fmt, 2);
    const std::uint32_t sampleRate = ReadU32(fmt, 4);
    const std::uint16_t blockAlign = ReadU16(fmt, 12);
    const std::uint16_t bits = ReadU16(fmt, 14);
    if (channels != 1 && channels != 2) {
        return Fail(name, "has " + std::to_string(channels) + " channels; only mono and stereo are read");
    }
    if (bits != 8 && bits != 16) {
        return Fail(name, "has " + std::to_string(bits) + "-bit samples; only 8 and 16 bits are read");
    }
    if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) {
        return Fail(name, "sample rate " + std::to_string(sampleRate) + " Hz is outside " +
                              std::to_string(kMinSampleRate) + ".." + std::to_string(kMaxSampleRate) + " Hz");
    }
    // Channels and bits have been narrowed by now, so this is 1, 2 or 4 and the remainder taken
    // below cannot divide by zero. 16-bit stereo gives 4.
    const std::size_t frameBytes = std::size_t{channels} * (bits / 8u);
    if (blockAlign != frameBytes) {
        return Fail(name, "block align " + std::to_string(blockAlign) + " does not match " +
                              std::to_string(frameBytes) + "-byte frames");
    }
    const auto data = *chunks.data;
    if (data.empty()) {
        return Fail(name, "has no samples");
    }
    if (data.size() % frameBytes != 0) {
        return Fail(name, "'data' chunk of " + std::to_string(data.size()) +
                              " bytes is not a whole number of " + std::to_string(frameBytes) +
                              "-byte frames");
    }
    // Counts single samples, not frames: 8 bytes of 16-bit stereo make 4 samples in 2 frames,
    // already interleaved as AudioClip wants them.
    std::vector<float> samples(data.size() / (bits / 8u));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = DecodeSample(data, i, bits);
    }
    return {AudioClip::FromSamples(name, static_cast<int>(sampleRate), channels, std::move(samples)), {}};
}

}  // namespace engine
