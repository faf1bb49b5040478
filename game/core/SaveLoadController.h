#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/core/GameData.h"

namespace game {

// The player record's file in the persistent data folder: save, load, delete. Class-wide members only.
class SaveLoadController {
public:
    static inline std::string saveFileName = "QuenwickGames.zastel";

    // True once the record is on the disk; a refused save is logged, and the next save writes it whole.
    static bool SaveData(const GameData* gameData);
    // Nothing when there is no file or it cannot be read; an unreadable file is kept beside it first.
    static std::optional<GameData> LoadData();
    static void RemoveGameData();

    static std::filesystem::path SavePath();
    // Where LoadData keeps the latest unreadable file, so the fresh record saved next destroys nothing.
    static std::filesystem::path UnreadablePath();
    // Why the latest save did not reach the disk; empty when it did, or before any save.
    static const std::string& LastSaveError();

private:
    // Set while an unreadable file could not be kept aside: it is then neither deleted nor saved over.
    static inline bool _unreadableFileUnkept = false;
    static inline std::string _lastSaveError;
};

}  // namespace game
