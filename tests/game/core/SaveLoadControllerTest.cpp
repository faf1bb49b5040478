#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "CoreFixture.h"
#include "game/core/GameDataSerializer.h"
#include "game/core/SaveLoadController.h"
#include "platform/serialization/AtomicFileWriter.h"

namespace game {
namespace {

using engine::AtomicFileWriter;
using engine::LogType;

class SaveLoadControllerTest : public CoreFixture {
protected:
    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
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

TEST_F(SaveLoadControllerTest, KeepsOnlyTheLatestUnreadableFile) {
    for (const std::string text : {"first bad file", "second bad file"}) {
        WriteText(SavePath(), text);
        EXPECT_EQ(SaveLoadController::LoadData(), std::nullopt);
        EXPECT_EQ(ReadText(SaveLoadController::UnreadablePath()), text);
    }
    EXPECT_EQ(CountLog("Cannot read the save file", LogType::Exception), 2);
    EXPECT_EQ(CountLog("Kept the unreadable save file as", LogType::Log), 2);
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
