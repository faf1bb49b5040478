/*
 * Feeds the WAV reader good, damaged and truncated byte images and checks that each ends in either
 * a clip or an error. Most tests build the bytes with WavBytes and parse them in memory; the file
 * fixture writes them into a temporary directory to exercise ReadFile. Decoded clips are compared
 * sample by sample, and refusals by a message that starts with the name of the source.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "WavBytes.h"
#include "platform/audio/WavReader.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The fixed name becomes the clip's name and the start of each error message.
WavReadResult Parse(const std::vector<std::uint8_t>& bytes) {
    return WavReader::Parse(bytes, "test.wav");
}

TEST(WavReader, DecodesEachSupportedLayout) {
    struct Case {
        std::uint16_t channels;
        std::uint16_t bits;
        std::vector<std::uint8_t> data;
        std::vector<float> expected;  // frame-interleaved
    };
    // 16-bit samples are divided by 32768, so -32768 gives -1 while 32767 stays just below 1.
    // 8-bit samples are unsigned with silence at 128: (192 - 128) / 128 = 0.5.
    const Case cases[] = {
        {1, 16, WavBytes::Pcm16({-32768, 0, 16384, 32767}), {-1.0f, 0.0f, 0.5f, 32767.0f / 32768.0f}},
        {2, 16, WavBytes::Pcm16({-16384, 8192, 0, -32768}), {-0.5f, 0.25f, 0.0f, -1.0f}},
        {1, 8, {0, 128, 192, 255}, {-1.0f, 0.0f, 0.5f, 127.0f / 128.0f}},
        {2, 8, {64, 255, 128, 0}, {-0.5f, 127.0f / 128.0f, 0.0f, -1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels, " + std::to_string(c.bits) + " bits");
        WavBytes wav;
        wav.channels = c.channels;
        wav.bits = c.bits;
        // Differs from the 8000 that WavBytes starts with, so the value checked below was set by
        // this test.
        wav.sampleRate = 22050;
        wav.data = c.data;
        const WavReadResult result = Parse(wav.Build());
        ASSERT_TRUE(result.clip) << result.error;
        EXPECT_EQ(result.error, "");
        const AudioClip& clip = *result.clip;
        EXPECT_EQ(clip.Name(), "test.wav");
        EXPECT_EQ(clip.SampleRate(), 22050);
        EXPECT_EQ(clip.Channels(), c.channels);
        // Stops the test on a wrong count, because the loop below reads samples by frame index.
        ASSERT_EQ(clip.FrameCount(), c.expected.size() / c.channels);
        EXPECT_DOUBLE_EQ(clip.Length(), static_cast<double>(clip.FrameCount()) / 22050);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            // Turns the interleaved index into frame and channel: with 2 channels, index 3 is
            // frame 1, channel 1.
            EXPECT_FLOAT_EQ(clip.Sample(i / c.channels, static_cast<int>(i % c.channels)), c.expected[i])
                << i;
        }
    }
}

TEST(WavReader, SkipsOtherChunksAndAcceptsExtensiblePcm) {
    WavBytes wav;
    wav.data = WavBytes::Pcm16({100, 200, 300});
    std::vector<std::uint8_t> chunks;
    // An odd-sized chunk ahead of fmt exercises the pad byte; a chunk after data must not disturb it.
    WavBytes::PutChunk(chunks, "LIST", {1, 2, 3});
    std::vector<std::uint8_t> fmt = wav.FmtChunk();
    // Together with the next byte this is 0xFFFE, the tag for the extensible format. The actual
    // format then stands in the sub-format at the end of the chunk.
    fmt[0] = 0xFE;
    fmt[1] = 0xFF;
    // The 22 bytes that follow are 2 for the valid bits, 4 for the mask and 2 + 14 for the
    // sub-format.
    WavBytes::PutU16(fmt, 22);                   // extension size
    WavBytes::PutU16(fmt, 16);                   // valid bits
    WavBytes::PutU32(fmt, 4);                    // channel mask
    WavBytes::PutU16(fmt, 1);                    // sub-format: PCM...
    fmt.insert(fmt.end(), 14, std::uint8_t{0});  // ...and the rest of its GUID
    WavBytes::PutChunk(chunks, "fmt ", fmt);
    WavBytes::PutChunk(chunks, "data", wav.data);
    WavBytes::PutChunk(chunks, "cue ", {9, 9, 9, 9});
    const WavReadResult result = Parse(WavBytes::Riff(chunks));
    ASSERT_TRUE(result.clip) << result.error;
    EXPECT_EQ(result.clip->FrameCount(), 3u);
    // The last sample is the one to look at: a wrong step over the padded chunk or a wrong data
    // size would shift or lose it.
    EXPECT_FLOAT_EQ(result.clip->Sample(2, 0), 300.0f / 32768.0f);
}

TEST(WavReader, RefusesDamagedFilesWithAClearError) {
    // Four mono 16-bit samples: 8 data bytes after a 44-byte header, 52 bytes in all. The sizes
    // quoted in the errors below follow from these numbers.
    const WavBytes good = [] {
        WavBytes wav;
        wav.data = WavBytes::Pcm16({1, 2, 3, 4});
        return wav;
    }();
    // Changes the fields before the file is built, so the sizes and the block align are worked out
    // from the changed values and stay consistent with them.
    const auto withFmt = [&](const std::function<void(WavBytes&)>& change) {
        WavBytes wav = good;
        change(wav);
        return wav.Build();
    };
    // Overwrites bytes of the finished file, so nothing around them is adjusted and the header can
    // contradict itself. The patch replaces bytes and never lengthens the file, so it has to fit
    // inside it.
    const auto patched = [&](std::size_t at, std::vector<std::uint8_t> bytes) {
        std::vector<std::uint8_t> file = good.Build();
        std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
        return file;
    };
    const std::vector<std::uint8_t> file = good.Build();
    // The RIFF header takes 12 bytes and a chunk header 8, so the fmt body starts at 20 and its
    // block align, 12 bytes in, at 32. The body ends at 36, where the data tag stands, with its
    // size at 40.
    constexpr std::size_t kBlockAlign = 32, kDataSize = 40;  // offsets in a plain 44-byte-header file

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    const Case cases[] = {
        {"empty file", {}, "not a RIFF/WAVE file"},
        {"big-endian RIFX", patched(0, {'R', 'I', 'F', 'X'}), "not a RIFF/WAVE file"},
        {"an AVI", patched(8, {'A', 'V', 'I', ' '}), "not a RIFF/WAVE file"},
        {"RIFF size below the WAVE tag", patched(4, {2, 0, 0, 0}), "RIFF size 2 is too small"},
        {"cut inside the samples", std::vector<std::uint8_t>(file.begin(), file.end() - 3),
         "chunk 'data' of 8 bytes runs past the end of the file"},
        {"huge data size", patched(kDataSize, {0xFF, 0xFF, 0xFF, 0xFF}),
         "chunk 'data' of 4294967295 bytes runs past"},
        {"fmt renamed", patched(12, {'f', 'm', 'x', ' '}), "has no 'fmt ' chunk"},
        {"data renamed", patched(36, {'d', 'a', 't', 'x'}), "has no 'data' chunk"},
        {"fmt cut short",
         [&] {
             std::vector<std::uint8_t> chunks;
             std::vector<std::uint8_t> fmt = good.FmtChunk();
             // Drops the last field, the bits per sample. PutChunk records the true size of 14, so
             // the chunk itself is intact and just too short for a format.
             fmt.resize(14);
             WavBytes::PutChunk(chunks, "fmt ", fmt);
             WavBytes::PutChunk(chunks, "data", good.data);
             return WavBytes::Riff(chunks);
         }(),
         "'fmt ' chunk is 14 bytes, less than 16"},
        {"float samples", withFmt([](WavBytes& w) {
             // The bit depth changes along with the format, as 32-bit floats need, and the
             // expected message is about the format.
             w.format = 3;
             w.bits = 32;
         }),
         "sample format 3; only uncompressed PCM"},
        {"extensible without its sub-format", withFmt([](WavBytes& w) { w.format = 0xFFFE; }),
         "sample format 65534"},
        {"three channels", withFmt([](WavBytes& w) { w.channels = 3; }), "has 3 channels"},
        {"no channels", withFmt([](WavBytes& w) { w.channels = 0; }), "has 0 channels"},
        {"24-bit samples", withFmt([](WavBytes& w) {
             w.bits = 24;
             // Six bytes are two whole 3-byte frames, which leaves the bit depth as the only thing
             // wrong.
             w.data.resize(6);
         }),
         "has 24-bit samples"},
        {"zero sample rate", withFmt([](WavBytes& w) { w.sampleRate = 0; }),
         "sample rate 0 Hz is outside 1000..192000"},
        {"absurd sample rate", withFmt([](WavBytes& w) { w.sampleRate = 4'000'000'000u; }),
         "sample rate 4000000000 Hz"},
        {"block align lies", patched(kBlockAlign, {4, 0}), "block align 4 does not match 2-byte frames"},
        {"half a frame of data", withFmt([](WavBytes& w) { w.data.resize(7); }),
         "'data' chunk of 7 bytes is not a whole number of 2-byte frames"},
        {"no samples", withFmt([](WavBytes& w) { w.data.clear(); }), "has no samples"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WavReadResult result = Parse(c.bytes);
        EXPECT_FALSE(result.clip);
        // Checked for every row, so that an error in a log can be traced to its file.
        EXPECT_THAT(result.error, StartsWith("test.wav: "));
        EXPECT_THAT(result.error, HasSubstr(c.error));
    }
}

// Every prefix and every single-byte corruption of a good file ends in a clip or an error, never a crash.
TEST(WavReader, SurvivesEveryTruncationAndByteFlip) {
    // Three stereo frames take 12 bytes, so the file has 44 + 12 = 56 bytes: 56 prefixes to try,
    // and 56 * 3 = 168 files with one byte replaced.
    WavBytes wav;
    wav.channels = 2;
    wav.data = WavBytes::Pcm16({1, -1, 2, -2, 3, -3});
    const std::vector<std::uint8_t> file = wav.Build();
    // Runs from the empty file to one byte short of the whole.
    for (std::size_t length = 0; length < file.size(); ++length) {
        const WavReadResult result = Parse(
            std::vector<std::uint8_t>(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length)));
        // The two flags have to differ: a clip together with an error text fails here, and so does
        // neither of them.
        EXPECT_NE(result.clip != nullptr, !result.error.empty()) << length;
    }
    for (std::size_t at = 0; at < file.size(); ++at) {
        // These values replace the byte. Where it already held the value, or where it belongs to a
        // sample, a clip is a proper outcome, so the check does not say which of the two must
        // come.
        for (std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0x7F}, std::uint8_t{0xFF}}) {
            std::vector<std::uint8_t> damaged = file;
            damaged[at] = value;
            const WavReadResult result = Parse(damaged);
            EXPECT_NE(result.clip != nullptr, !result.error.empty()) << at;
        }
    }
}

class WavReaderFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so that two tests of this fixture do not share a directory
        // when they run side by side.
        _dir = std::filesystem::temp_directory_path() /
               ("wav-reader-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path path = _dir / name;
        // Binary mode keeps the bytes as they are on every platform. The stream is a temporary
        // that closes at the end of the statement, so the file is complete before its path is
        // returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::filesystem::path _dir;
};

TEST_F(WavReaderFile, ReadsAFileAndNamesTheClipAfterIt) {
    WavBytes wav;
    wav.data = WavBytes::Pcm16({0, 1000, 2000, 3000});
    const auto path = Write("pickup.wav", wav.Build());
    const WavReadResult result = WavReader::ReadFile(path);
    ASSERT_TRUE(result.clip) << result.error;
    // The clip carries the whole path it was read from, not just the file name.
    EXPECT_EQ(result.clip->Name(), path.string());
    EXPECT_EQ(result.clip->FrameCount(), 4u);
}

TEST_F(WavReaderFile, NamesTheFileWhenItCannotBeRead) {
    const auto missing = _dir / "missing.wav";
    EXPECT_THAT(WavReader::ReadFile(missing).error, StartsWith(missing.string() + ": cannot read file"));

    const auto huge = Write("huge.wav", {});
    // One byte above the limit is the smallest size that is refused; the limit in the message is
    // 64 * 1024 * 1024 = 67108864.
    std::filesystem::resize_file(huge, WavReader::kMaxFileBytes + 1);  // sparse, so cheap
    EXPECT_THAT(WavReader::ReadFile(huge).error, HasSubstr("a sound may be at most 67108864 bytes"));

    const auto text = Write("notes.wav", {'h', 'e', 'l', 'l', 'o'});
    // These five bytes can be read but are too few for the 12-byte RIFF header, so the error comes
    // from parsing and still starts with the path.
    EXPECT_EQ(WavReader::ReadFile(text).error, text.string() + ": not a RIFF/WAVE file");
}

}  // namespace
}  // namespace engine
