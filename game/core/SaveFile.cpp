/*
 * Moves the player record between memory and a file. Reading collects all the bytes first and
 * hands them to the decoder in one piece; writing encodes the whole record before the file is
 * touched, so an encoding failure leaves the old save as it was.
 */
#include "game/core/SaveFile.h"

#include <fcntl.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "game/core/GameDataSerializer.h"
#include "platform/serialization/AtomicFileWriter.h"
#include "platform/serialization/FileCalls.h"

namespace game {
namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    engine::FileCalls& calls = engine::FileCalls::Active();
    const int fd = calls.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 64 * 1024> chunk{};
    for (;;) {
        const ssize_t got = calls.read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Kept before close, which may change errno.
            const int reason = errno;
            calls.close(fd);
            throw std::system_error(reason, std::generic_category(), "cannot read " + path.string());
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
        // Checked after each chunk of at most 65536 bytes, so a huge or endless file is given up
        // soon after 16777216 bytes; a file of exactly that size still passes.
        if (bytes.size() > SaveFile::kMaxBytes) {
            calls.close(fd);
            throw std::runtime_error(path.string() + " has more than " + std::to_string(SaveFile::kMaxBytes) +
                                     " bytes, more than a save file can hold");
        }
    }
    calls.close(fd);
    return bytes;
}

}  // namespace

GameData SaveFile::Read(const std::filesystem::path& path) {
    return GameDataSerializer::Decode(ReadBytes(path));
}

void SaveFile::Write(const std::filesystem::path& path, const GameData& data) {
    engine::AtomicFileWriter::Write(path, GameDataSerializer::Encode(data));
}

}  // namespace game
