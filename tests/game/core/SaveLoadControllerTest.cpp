#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>
#include <system_error>

#include "CoreFixture.h"
#include "game/core/GameDataSerializer.h"
#include "game/core/SaveLoadController.h"
#include "platform/serialization/AtomicFileWriter.h"
#include "platform/serialization/FileCalls.h"

namespace game {
namespace {

using engine::AtomicFileWriter;
using engine::FileCalls;
using engine::LogType;

class SaveLoadControllerTest : public CoreFixture {
protected:
    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the caller goes on. Existing content is replaced.
    static void WriteText(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(SaveLoadControllerTest, SavesLoadsAndRemovesWithTheirLogLines) {
    EXPECT_EQ(SaveLoadController::LoadData(), std::nullopt);
    EXPECT_TRUE(HasLog("There is no saved file"));
    SaveLoadController::RemoveGameData();
    EXPECT_TRUE(HasLog("there is no gamedata."));

    GameData record;
    record.money = 9;
    SaveLoadController::SaveData(&record);
    EXPECT_EQ(SavePath(), engine::Application::persistentDataPath().string() + "/QuenwickGames.zastel");
    EXPECT_EQ(SaveLoadController::LoadData(), record);

    SaveLoadController::SaveData(nullptr);
    EXPECT_EQ(Errors("There is no Game Data to save!"), 1);
    EXPECT_EQ(SaveLoadController::LoadData(), record) << "nothing to save leaves the file alone";

    SaveLoadController::RemoveGameData();
    EXPECT_TRUE(HasLog("Save Data Deleted."));
    EXPECT_FALSE(SaveExists());
}

// Each damaged file gets a name of its own; once all the names are taken, the next one stays in place and
// nothing is saved over it.
TEST_F(SaveLoadControllerTest, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
    const auto bad = [](int n) { return "bad file " + std::to_string(n); };
    for (int n = 1; n <= SaveLoadController::kKeptCopies + 1; ++n) {
        WriteText(SavePath(), bad(n));
        EXPECT_EQ(SaveLoadController::LoadData(), std::nullopt);
        GameData fresh;
        EXPECT_EQ(SaveLoadController::SaveData(&fresh), n <= SaveLoadController::kKeptCopies) << n;
    }
    for (int n = 1; n <= SaveLoadController::kKeptCopies; ++n) {
        EXPECT_EQ(ReadText(SaveLoadController::KeptCopyPath(n)), bad(n));
    }
    EXPECT_EQ(ReadText(SavePath()), bad(SaveLoadController::kKeptCopies + 1));
    EXPECT_EQ(Errors("Not keeping another damaged save file"), 1);
    EXPECT_NE(SaveLoadController::NotSavingReason().find("damaged save files are kept already"), std::string::npos);
}

// A file the system will not let us read is not damaged: it stays exactly as it is, nothing is kept aside,
// deleted or saved over it for the run, and the reason is given; once it reads again, it loads.
TEST_F(SaveLoadControllerTest, AFileThatCannotBeReadIsLeftAsItIs) {
    GameData stored;
    stored.money = 500;
    struct Case {
        const char* name;
        int error;
        std::function<void()> refuse;
    };
    const Case cases[] = {
        {"permission", EACCES,
         [] {
             FileCalls::Active().open = [](const char*, int, int) {
                 errno = EACCES;
                 return -1;
             };
         }},
        {"I/O error", EIO,
         [] {
             FileCalls::Active().read = [](int, void*, std::size_t) -> ssize_t {
                 errno = EIO;
                 return -1;
             };
         }},
        {"a folder in its place", EISDIR,
         [this] {
             std::filesystem::remove(SavePath());
             std::filesystem::create_directory(SavePath());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string reason = std::generic_category().message(c.error);
        std::filesystem::remove_all(SavePath());
        WriteSave(stored);
        ClearLog();
        c.refuse();
        GameController& game = AddGameController();
        FileCalls::Active() = FileCalls::System();
        EXPECT_EQ(game.GetGameData().money, 0) << "this run plays a fresh record";
        EXPECT_EQ(Errors("Cannot read the save file"), 1);
        EXPECT_EQ(CountLog(reason, LogType::Error), 1);
        EXPECT_FALSE(HasLog("Save Data Deleted."));
        EXPECT_FALSE(std::filesystem::exists(SaveLoadController::KeptCopyPath(1)));
        game.GetGameData().money = 7;
        game.CompleteGame();
        engine->SetApplicationPaused(true);
        EXPECT_NE(SaveLoadController::NotSavingReason().find(reason), std::string::npos);
        EXPECT_EQ(SaveLoadController::LastSaveError(), SaveLoadController::NotSavingReason());
        if (std::filesystem::is_regular_file(SavePath())) {
            EXPECT_EQ(ReadSave(), stored) << "the record on the disk is untouched";
        }
        Destroy(game.sceneObject());
        Step();
    }
    // With the file readable again, the next run has the stored record back and saves again.
    std::filesystem::remove_all(SavePath());
    WriteSave(stored);
    EXPECT_EQ(SaveLoadController::LoadData(), stored);
    EXPECT_TRUE(SaveLoadController::SaveData(&stored));
    EXPECT_EQ(SaveLoadController::NotSavingReason(), "");
}

TEST_F(SaveLoadControllerTest, RefusedSaveIsLoggedAndLeavesTheOldFile) {
    GameData old;
    old.money = 1;
    SaveLoadController::SaveData(&old);
    // A directory where the temporary file has to go: the file system refuses to create it.
    std::filesystem::create_directory(AtomicFileWriter::TemporaryPath(SavePath()));
    GameData next;
    next.money = 2;
    SaveLoadController::SaveData(&next);
    EXPECT_EQ(CountLog("cannot create", LogType::Exception), 1);
    EXPECT_EQ(SaveLoadController::LoadData(), old);
}

// The process dies after each step of a save in turn; the save file is readable every time and holds the
// old record until the rename, the new one after it.
// Needs a child process to die in; the web build's test runner has none.
#if GTEST_HAS_DEATH_TEST
TEST_F(SaveLoadControllerTest, DyingDuringASaveLeavesAReadableFile) {
    using Step = AtomicFileWriter::Step;
    GameData old;
    old.money = 1;
    GameData next;
    next.money = 2;
    for (const Step dieAfter :
         {Step::TemporaryCreated, Step::TemporaryWritten, Step::TemporaryFlushed, Step::Renamed}) {
        SaveLoadController::SaveData(&old);
        const auto bytes = GameDataSerializer::Encode(next);
        EXPECT_EXIT(AtomicFileWriter::Write(SavePath(), bytes,
                                            [dieAfter](Step step) {
                                                if (step == dieAfter) {
                                                    _exit(3);
                                                }
                                            }),
                    ::testing::ExitedWithCode(3), "");
        const GameData found = ReadSave();
        EXPECT_EQ(found, dieAfter == Step::Renamed ? next : old) << static_cast<int>(dieAfter);
    }
    // The temporary file a dead save left behind is no obstacle to the next one.
    SaveLoadController::SaveData(&next);
    EXPECT_EQ(ReadSave(), next);
    EXPECT_FALSE(std::filesystem::exists(AtomicFileWriter::TemporaryPath(SavePath())));
}
#endif

}  // namespace
}  // namespace game
