/*
 * Loads, saves and deletes the player record and decides when the file on disk must not be
 * touched. LoadData tells apart no file, a file that could not be read and a file that was read
 * but does not parse. Where the file has to stay, it records the reason through LeaveFileAlone,
 * and both SaveData and RemoveGameData look that reason up before they act. LoadData therefore has
 * to run before the first save or delete of a run, or a file that needs keeping could be lost.
 */
#include "game/core/SaveLoadController.h"

#include <stdexcept>
#include <system_error>

#include "game/core/SaveFile.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/serialization/AtomicFileWriter.h"

namespace game {
namespace {

// The first free copy's name: a copy never replaces an earlier one. Empty when all are taken.
std::filesystem::path FreeKeptCopyPath() {
    for (int number = 1; number <= SaveLoadController::kKeptCopies; ++number) {
        const std::filesystem::path copy = SaveLoadController::KeptCopyPath(number);
        std::error_code error;
        // A name that cannot be checked counts as taken, so a doubtful entry is skipped rather
        // than overwritten.
        if (!std::filesystem::exists(copy, error) && !error) return copy;
    }
    return {};
}

// Empty once the damaged file is kept whole, so the original may go; otherwise why it must stay.
std::string KeepDamagedFile(const std::filesystem::path& path) {
    const std::filesystem::path copy = FreeKeptCopyPath();
    if (copy.empty()) {
        const std::string refusal = std::to_string(SaveLoadController::kKeptCopies) +
                                    " damaged save files are kept already, so " + path.string() +
                                    " stays as it is";
        engine::Debug::LogError("Not keeping another damaged save file: " + refusal);
        return refusal;
    }
    try {
        // Copied rather than moved, so the original is still there if this fails. The reason
        // returned on failure then blocks saves and deletes.
        engine::AtomicFileWriter::Duplicate(path, copy);
    } catch (const std::exception& error) {
        engine::Debug::LogError("Could not keep the unreadable save file as " + copy.string() + ": " +
                                error.what() + "; it stays in place and is not saved over");
        return "the damaged save file could not be kept aside, so it stays as it is";
    }
    engine::Debug::Log("Kept the unreadable save file as " + copy.string());
    return {};
}

// Not read is not damaged: the record may be whole, and only the system kept it from us this time.
std::string LeaveUnread(const std::filesystem::path& path, const std::string& why) {
    engine::Debug::LogError("Cannot read the save file " + path.string() + ": " + why +
                            "; it is left as it is, and this run does not save");
    return "the save file " + path.string() + " could not be read (" + why + "), so it is left as it is";
}

}  // namespace

std::filesystem::path SaveLoadController::SavePath() {
    return engine::Application::persistentDataPath().string() + "/" + saveFileName;
}

std::filesystem::path SaveLoadController::KeptCopyPath(int number) {
    std::filesystem::path path = SavePath();
    path += ".unreadable-" + std::to_string(number);
    return path;
}

const std::string& SaveLoadController::LastSaveError() {
    return _lastSaveError;
}

const std::string& SaveLoadController::FileLeftAlone() {
    static const std::string none;
    // The mark holds only for the path it was made for: once saveFileName or the data folder
    // changes, the new path is not blocked by it.
    return _leftAlonePath == SavePath() ? _leftAloneReason : none;
}

void SaveLoadController::LeaveFileAlone(std::string why) {
    _leftAlonePath = SavePath();
    _leftAloneReason = std::move(why);
}

std::string SaveLoadController::NotSavingReason() {
    if (!FileLeftAlone().empty()) return FileLeftAlone();
    if (!_lastSaveError.empty()) return _lastSaveError;
    return engine::Application::persistentDataProblem();
}

bool SaveLoadController::SaveData(const GameData* gameData) {
    if (gameData == nullptr) {
        engine::Debug::LogError("There is no Game Data to save!");
        return false;
    }
    // Said once, when the file was read.
    if (!FileLeftAlone().empty()) {
        // Copied into the last error, so LastSaveError answers for this refused save too.
        _lastSaveError = FileLeftAlone();
        return false;
    }
    const std::filesystem::path path = SavePath();
    try {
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
    // Clears the mark of an earlier load, so that this one judges the file afresh.
    LeaveFileAlone({});
    const std::filesystem::path path = SavePath();
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    // A missing file sets no error here; an error means that the system could not tell, and
    // treating that as no file would let a new record replace a good one.
    if (error) {
        LeaveFileAlone(LeaveUnread(path, error.message()));
        return std::nullopt;
    }
    if (!exists) {
        engine::Debug::Log("There is no saved file");
        return std::nullopt;
    }
    try {
        // std::system_error is itself a std::exception, so its handler must come first; in the
        // other order a passing read failure would be treated as damage.
        return SaveFile::Read(path);
    } catch (const std::system_error& failure) {
        LeaveFileAlone(LeaveUnread(path, failure.code().message()));
    } catch (const std::exception& failure) {
        engine::Debug::LogException(
            std::runtime_error("Cannot read the save file " + path.string() + ": " + failure.what()));
        // An empty reason means the copy succeeded, and the damaged original may then be replaced
        // or deleted.
        LeaveFileAlone(KeepDamagedFile(path));
    }
    return std::nullopt;
}

void SaveLoadController::RemoveGameData() {
    const std::filesystem::path path = SavePath();
    std::error_code error;
    // GameController deletes through here when LoadData returned nothing, so without this check a
    // file that was only unreadable would be removed at that start.
    if (!FileLeftAlone().empty()) {
        engine::Debug::Log("Not deleting " + path.string() + ": " + FileLeftAlone());
        return;
    }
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
