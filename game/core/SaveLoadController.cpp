#include "game/core/SaveLoadController.h"

#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "game/core/GameDataSerializer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/serialization/AtomicFileWriter.h"

namespace game {
namespace {

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        throw std::system_error(error, "cannot read " + path.string());
    }
    if (size > SaveLoadController::kMaxFileBytes) {
        throw std::runtime_error("the file has " + std::to_string(size) +
                                 " bytes, more than a save file can hold");
    }
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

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
        std::filesystem::create_directories(path.parent_path());
        // Written beside the old file and renamed over it: a valid save exists at every moment.
        engine::AtomicFileWriter::Write(path, GameDataSerializer::Encode(*gameData));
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
        return GameDataSerializer::Decode(ReadWholeFile(path));
    } catch (const std::exception& failure) {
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
