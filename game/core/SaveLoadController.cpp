/*
 * Keeps the player record in one file and turns failed reads and writes into log entries instead
 * of passing the exceptions on. LoadData copies a file it cannot read to a side path before it
 * returns nothing, because the next SaveData replaces the original. The paths are rebuilt from
 * saveFileName on every call, so changing that name redirects all later operations.
 */
#include "game/core/SaveLoadController.h"

#include <stdexcept>
#include <system_error>

#include "game/core/SaveFile.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace game {
namespace {

// Copies rather than moves, so the original stays at the save path until something replaces it.
// Only one copy is kept: a later failure overwrites it. The error_code form turns a failed copy
// into a log entry, so LoadData can still return normally.
void KeepUnreadableFile(const std::filesystem::path& path) {
    const std::filesystem::path copy = SaveLoadController::UnreadablePath();
    std::error_code error;
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        engine::Debug::LogError("Could not keep the unreadable save file as " + copy.string() + ": " +
                                error.message());
        return;
    }
    engine::Debug::Log("Kept the unreadable save file as " + copy.string());
}

}  // namespace

std::filesystem::path SaveLoadController::SavePath() {
    return engine::Application::persistentDataPath().string() + "/" + saveFileName;
}

std::filesystem::path SaveLoadController::UnreadablePath() {
    std::filesystem::path path = SavePath();
    // += appends without a path separator, so a save named a.b is kept as a.b.unreadable in the
    // same folder.
    path += ".unreadable";
    return path;
}

void SaveLoadController::SaveData(const GameData* gameData) {
    if (gameData == nullptr) {
        engine::Debug::LogError("There is no Game Data to save!");
        return;
    }
    const std::filesystem::path path = SavePath();
    try {
        // The first save may find no folder yet. One that already exists is no error, and a real
        // failure throws into the catch below.
        std::filesystem::create_directories(path.parent_path());
        // Written beside the old file and renamed over it: a valid save exists at every moment.
        SaveFile::Write(path, *gameData);
    } catch (const std::exception& error) {
        engine::Debug::LogException(error);
    }
}

std::optional<GameData> SaveLoadController::LoadData() {
    const std::filesystem::path path = SavePath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        engine::Debug::Log("There is no saved file");
        return std::nullopt;
    }
    try {
        return SaveFile::Read(path);
    } catch (const std::exception& failure) {
        // Wrapped in a new exception so that the log names the path as well as the cause.
        engine::Debug::LogException(
            std::runtime_error("Cannot read the save file " + path.string() + ": " + failure.what()));
        KeepUnreadableFile(path);
        return std::nullopt;
    }
}

void SaveLoadController::RemoveGameData() {
    const std::filesystem::path path = SavePath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        engine::Debug::Log("there is no gamedata.");
        return;
    }
    if (!std::filesystem::remove(path, error)) {
        engine::Debug::LogError("Could not delete " + path.string() + ": " + error.message());
        return;
    }
    engine::Debug::Log("Save Data Deleted.");
}

}  // namespace game
