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
    // Copies of damaged files kept beside the save; once this many are there, a further damaged file stays
    // where it is instead of replacing one of them.
    static constexpr int kKeptCopies = 10;

    // True once the record is on the disk; a refused save is logged, and the next save writes it whole.
    static bool SaveData(const GameData* gameData);
    // Nothing when there is no file or it cannot be used. A file whose bytes do not parse is damaged: it is
    // kept aside under a name of its own first. A file that cannot be read at all (permission, I/O) is not
    // damaged: it is left as it is, and for the rest of the run nothing deletes it or saves over it.
    static std::optional<GameData> LoadData();
    static void RemoveGameData();

    static std::filesystem::path SavePath();
    // Where the `number`th (1 to kKeptCopies) damaged file is kept, so a fresh record destroys nothing.
    static std::filesystem::path KeptCopyPath(int number);
    // Why the latest save did not reach the disk; empty when it did, or before any save.
    static const std::string& LastSaveError();
    // Why the player's progress is not being saved now (by this file or by the platform's storage); empty
    // while it is.
    static std::string NotSavingReason();

private:
    // Why the file at the path must stay as it is for this run; empty when it may be replaced.
    static const std::string& FileLeftAlone();
    static void LeaveFileAlone(std::string why);

    static inline std::filesystem::path _leftAlonePath;
    static inline std::string _leftAloneReason;
    static inline std::string _lastSaveError;
};

}  // namespace game
