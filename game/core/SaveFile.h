#pragma once

#include <cstdint>
#include <filesystem>

#include "game/core/GameData.h"

namespace game {

// The player record as a file: read whole and decoded, or encoded and written so that a valid file
// exists at every moment (see AtomicFileWriter). The game and the save tool share it.
class SaveFile {
public:
    // No save file comes near this; a bigger file is unreadable rather than read into memory.
    static constexpr std::uintmax_t kMaxBytes = 16u << 20;

    // Throws engine::NrbfError for content that is not a record, std::system_error when the file system
    // refuses, std::runtime_error for a file too big to be a save.
    static GameData Read(const std::filesystem::path& path);
    static void Write(const std::filesystem::path& path, const GameData& data);
};

}  // namespace game
