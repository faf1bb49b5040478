/*
 * Assembles a RIFF/WAVE byte image from a few format fields and raw sample bytes. Build wraps the
 * format and data chunks and passes them to Riff; a test that needs another layout calls PutChunk
 * and Riff itself. The fields are not checked, so unsupported headers can be made on purpose.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds WAV files byte by byte so tests can make both good files and precisely damaged ones.
struct WavBytes {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 8000;
    std::uint16_t bits = 16;
    std::vector<std::uint8_t> data;

    // Bytes per frame: 2 channels of 16 bits give 4.
    std::uint16_t BlockAlign() const { return static_cast<std::uint16_t>(channels * bits / 8); }

    // Low byte first, as RIFF stores numbers; bits above the lowest 16 are dropped.
    static void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
        out.push_back(static_cast<std::uint8_t>(value));
        out.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    static void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
        PutU16(out, value & 0xFFFF);
        PutU16(out, value >> 16);
    }
    // Reads exactly four characters, so a shorter tag needs its trailing space, as in "fmt ".
    static void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(tag[i]));
        }
    }
    static void PutChunk(std::vector<std::uint8_t>& out, const char* tag,
                         const std::vector<std::uint8_t>& body) {
        PutTag(out, tag);
        PutU32(out, static_cast<std::uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
        // The pad byte keeps chunks at even offsets and is not counted in the size: a 3-byte body
        // records 3 but takes up 4.
        if (body.size() % 2 != 0) {
            out.push_back(0);
        }
    }

    std::vector<std::uint8_t> FmtChunk() const {
        std::vector<std::uint8_t> fmt;
        PutU16(fmt, format);
        PutU16(fmt, channels);
        PutU32(fmt, sampleRate);
        PutU32(fmt, sampleRate * BlockAlign());
        PutU16(fmt, BlockAlign());
        PutU16(fmt, bits);
        return fmt;
    }

    // RIFF/WAVE around the given chunks, with a correct RIFF size.
    static std::vector<std::uint8_t> Riff(const std::vector<std::uint8_t>& chunks) {
        std::vector<std::uint8_t> out;
        PutTag(out, "RIFF");
        // Counts the WAVE tag and the chunks, but not the 8 bytes of the RIFF tag and this size.
        PutU32(out, static_cast<std::uint32_t>(4 + chunks.size()));
        PutTag(out, "WAVE");
        out.insert(out.end(), chunks.begin(), chunks.end());
        return out;
    }

    std::vector<std::uint8_t> Build() const {
        std::vector<std::uint8_t> chunks;
        PutChunk(chunks, "fmt ", FmtChunk());
        PutChunk(chunks, "data", data);
        return Riff(chunks);
    }

    static std::vector<std::uint8_t> Pcm16(const std::vector<std::int16_t>& samples) {
        std::vector<std::uint8_t> out;
        for (std::int16_t sample : samples) {
            // The cast keeps the bit pattern: -2 becomes 0xFFFE and is stored as FE FF.
            PutU16(out, static_cast<std::uint16_t>(sample));
        }
        return out;
    }
};
