#include "game/core/SaveLoadController.h"

#include <stdexcept>
#include <system_error>

#include "game/core/SaveFile.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/serialization/AtomicFileWriter.h"

namespace game {
namespace {

// The copy is complete before this returns true, so the original may go once it has.
bool KeepUnreadableFile(const std::filesystem::path& path) {
    const std::filesystem::path copy = SaveLoadController::UnreadablePath();
    try {
        engine::AtomicFileWriter::Duplicate(path, copy);
    } catch (const std::exception& error) {
        engine::Debug::LogError("Could not keep the unreadable save file as " + copy.string() + ": " +
                                error.what() + "; it stays in place and is not saved over");
        return false;
    }
    engine::Debug::Log("Kept the unreadable save file as " + copy.string());
    return true;
}

const std::string kUnkeptRefusal = "the unreadable save file could not be kept aside, so it stays as it is";

}  // namespace

std::filesystem::path SaveLoadController::SavePath() {
    return engine::Application::persistentDataPath().string() + "/" + saveFileName;
}

std::filesystem::path SaveLoadController::UnreadablePath() {
    std::filesystem::path path = SavePath();
    path += ".unreadable";
    return path;
}

const std::string& SaveLoadController::LastSaveError() {
    return _lastSaveError;
}

bool SaveLoadController::SaveData(const GameData* gameData) {
    if (gameData == nullptr) {
        engine::Debug::LogError("There is no Game Data to save!");
        return false;
    }
    const std::filesystem::path path = SavePath();
    try {
        if (_unreadableFileUnkept) throw std::runtime_error("Not saving: " + kUnkeptRefusal);
        std::filesystem::create_directories(path.parent_path());
        // Written beside the old file and renamed over it: a valid save exists at every moment.
        SaveFile::Write(path, *gameData);
    } catch (const std::exception& error) {
        engine::Debug::LogException(error);
        _lastSaveError = error.what();
        return false;
    }
    _lastSaveError.clear();
    engine::Application::PersistentDataWritten();
    return true;
}

std::optional<GameData> SaveLoadController::LoadData() {
    _unreadableFileUnkept = false;
    const std::filesystem::path path = SavePath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        engine::Debug::Log("There is no saved file");
        return std::nullopt;
    }
    try {
        return SaveFile::Read(path);
    } catch (const std::exception& failure) {
        engine::Debug::LogException(
            std::runtime_error("Cannot read the save file " + path.string() + ": " + failure.what()));
        _unreadableFileUnkept = !KeepUnreadableFile(path);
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
    if (_unreadableFileUnkept) {
        engine::Debug::LogError("Not deleting " + path.string() + ": " + kUnkeptRefusal);
        return;
    }
    if (!std::filesystem::remove(path, error)) {
        engine::Debug::LogError("Could not delete " + path.string() + ": " + error.message());
        return;
    }
    engine::Debug::Log("Save Data Deleted.");
}

}  // namespace game
