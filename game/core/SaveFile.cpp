/*
 * Moves a player record between memory and disk, as one buffer each way. Read checks the size
 * before it allocates, and Write finishes encoding before the file writer is called, so a failed
 * encoding leaves the file on disk untouched.
 */
#include "game/core/SaveFile.h"

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "game/core/GameDataSerializer.h"
#include "platform/serialization/AtomicFileWriter.h"

namespace game {

GameData SaveFile::Read(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        throw std::system_error(error, "cannot read " + path.string());
    }
    if (size > kMaxBytes) {
        throw std::runtime_error(path.string() + " has " + std::to_string(size) +
                                 " bytes, more than a save file can hold");
    }
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that could not be opened also ends here, since reading from a failed stream fails. So
    // does one that has shrunk since its size was taken.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
    }
    return GameDataSerializer::Decode(bytes);
}

void SaveFile::Write(const std::filesystem::path& path, const GameData& data) {
    engine::AtomicFileWriter::Write(path, GameDataSerializer::Encode(data));
}

}  // namespace game
