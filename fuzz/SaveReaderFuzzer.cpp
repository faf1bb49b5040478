/*
 * Gives each input to the save decoder in memory and then to the save reader through a file, and
 * aborts the process when the two do not agree. The in-memory result comes first, since it decides
 * whether the file read is expected to succeed or to throw. An input that both refuse is
 * duplicated, and the copy must hold the same bytes.
 */
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "game/core/GameDataSerializer.h"
#include "game/core/SaveFile.h"
#include "platform/serialization/AtomicFileWriter.h"
#include "platform/serialization/NrbfError.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        // The process id gives each fuzzing process a folder of its own, so parallel runs do not
        // overwrite one another's files.
        auto path = std::filesystem::temp_directory_path() / ("save-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

// Any bytes at all, as memory and as a file: the reader returns a record that writes and reads back equal,
// or refuses; a refused file set aside is copied whole.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    bool decoded = false;
    try {
        const game::GameData record = game::GameDataSerializer::Decode(bytes);
        decoded = true;
        if (game::GameDataSerializer::Decode(game::GameDataSerializer::Encode(record)) != record) std::abort();
    } catch (const engine::NrbfError&) {
    }
    const std::filesystem::path file = Folder() / "save";
    const std::filesystem::path aside = Folder() / "save.unreadable";
    engine::AtomicFileWriter::Write(file, bytes);
    try {
        game::SaveFile::Read(file);
        // Ends the process rather than throwing, so the handler below cannot swallow this
        // mismatch.
        if (!decoded) std::abort();
    } catch (const std::exception&) {
        if (decoded) std::abort();
        engine::AtomicFileWriter::Duplicate(file, aside);
        if (ReadAll(aside) != bytes) std::abort();
    }
    return 0;
}
