/*
 * Makes saving fail at each of its file calls in turn and checks that the save on disk is still
 * whole. FullDisk swaps the active file calls for counting wrappers while it is in scope, and its
 * destructor puts the system's back. Both tests raise the number of the failing call until a run
 * finishes before reaching it, so they adapt when saving gains or loses a step. Checks on the
 * files come after the scope ends, with the real calls in place.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "CoreFixture.h"
#include "game/core/GameDataSerializer.h"
#include "game/core/SaveLoadController.h"
#include "platform/serialization/AtomicFileWriter.h"
#include "platform/serialization/FileCalls.h"

namespace game {
namespace {

using engine::FileCalls;

// Counts every call saving makes and fails the one numbered `failAt` as a full disk does: a write puts half
// its bytes down, and from then on every write finds no space; any other call is refused with ENOSPC.
class FullDisk {
public:
    // The wrappers capture their own copy of the system calls, so they reach the real functions
    // although the active table now points to the wrappers. They also capture `this`, so the table
    // must be restored before the object is gone.
    FullDisk(int failAt, bool linksRefused) : _failAt(failAt) {
        FileCalls& calls = FileCalls::Active();
        const FileCalls system = FileCalls::System();
        calls.open = [this, system](const char* path, int flags, int mode) {
            return Fails() ? Refuse() : system.open(path, flags, mode);
        };
        calls.write = [this, system](int fd, const void* bytes, std::size_t count) -> ssize_t {
            // Refused without being counted; the failing call has already passed, so Struck stays
            // true.
            if (_full) return Refuse();
            if (!Fails()) return system.write(fd, bytes, count);
            _full = true;
            // A write of 10 bytes puts 5 down and reports 5, a short write and not an error; the
            // refusal comes when the caller writes the rest. Half of a single byte is nothing, so
            // that write is refused at once.
            return count < 2 ? Refuse() : system.write(fd, bytes, count / 2);
        };
        calls.fsync = [this, system](int fd) { return Fails() ? Refuse() : system.fsync(fd); };
        calls.close = [this, system](int fd) {
            const bool fails = Fails();
            // The descriptor is really closed even when the call reports failure, so the many
            // failing runs do not use up descriptors.
            const int closed = system.close(fd);
            return fails ? Refuse() : closed;
        };
        calls.rename = [this, system](const char* from, const char* to) {
            return Fails() ? Refuse() : system.rename(from, to);
        };
        calls.link = [this, system, linksRefused](const char* from, const char* to) {
            // Stands for a file system without hard links. It is tested before Fails(), so these
            // refusals take no number and `failAt` counts only the other calls.
            if (linksRefused) {
                errno = EPERM;
                return -1;
            }
            return Fails() ? Refuse() : system.link(from, to);
        };
    }
    ~FullDisk() { FileCalls::Active() = FileCalls::System(); }

    // True once the call numbered `failAt` has been made. Numbers start at 0, so with `failAt` 3
    // this needs four calls; false means the run finished with fewer.
    bool Struck() const { return _calls > _failAt; }

private:
    // The old count is compared and then raised, so exactly one counted call fails.
    bool Fails() { return _calls++ == _failAt; }
    static int Refuse() {
        errno = ENOSPC;
        return -1;
    }

    int _failAt;
    int _calls = 0;
    bool _full = false;
};

class FullDiskTest : public CoreFixture {
protected:
    // A missing file reads as an empty string, which matches neither an encoded record nor the
    // damaged text.
    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    static GameData Record(int money) {
        GameData record;
        record.money = money;
        return record;
    }
    static std::string Encoded(const GameData& record) {
        const auto bytes = GameDataSerializer::Encode(record);
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(FullDiskTest, EachStepOfASaveLeavesTheOldRecordOrTheNewOne) {
    const GameData old = Record(1);
    const GameData next = Record(2);
    bool struck = true;
    for (int failAt = 0; struck; ++failAt) {
        // Puts the old record back with the real calls, so each pass starts from the same file.
        ASSERT_TRUE(SaveLoadController::SaveData(&old));
        bool saved = false;
        {
            const FullDisk disk(failAt, false);
            saved = SaveLoadController::SaveData(&next);
            // Read while the disk still exists; the loop goes on only as long as a call was made
            // to fail.
            struck = disk.Struck();
        }
        const std::string onDisk = ReadText(SavePath());
        SCOPED_TRACE("failing call " + std::to_string(failAt));
        // Compares all the bytes, so a file cut short or mixed from both records fails.
        EXPECT_TRUE(onDisk == Encoded(old) || onDisk == Encoded(next));
        EXPECT_FALSE(std::filesystem::exists(engine::AtomicFileWriter::TemporaryPath(SavePath())));
        // The last pass met no fault, so the checks for a refused save do not apply to it.
        if (!struck) break;
        EXPECT_FALSE(saved) << "a refused step is not reported as a save";
        EXPECT_FALSE(SaveLoadController::LastSaveError().empty());
        // The next save writes the record whole.
        EXPECT_TRUE(SaveLoadController::SaveData(&next));
        EXPECT_EQ(ReadSave(), next);
        EXPECT_EQ(SaveLoadController::LastSaveError(), "");
    }
}

TEST_F(FullDiskTest, EachStepOfKeepingADamagedFileAsideKeepsItWhole) {
    const std::string damaged = "not a save file";
    // The damaged file is kept aside by a link or, where links are refused, by a copy; each way
    // has its own sequence of calls to break.
    for (const bool linksRefused : {false, true}) {
        bool struck = true;
        for (int failAt = 0; struck; ++failAt) {
            SCOPED_TRACE(std::string(linksRefused ? "copying" : "linking") + ", failing call " +
                         std::to_string(failAt));
            // Clears what the previous pass left, so the kept copy gets number 1 again.
            for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
                std::filesystem::remove(entry.path());
            std::ofstream(SavePath(), std::ios::binary) << damaged;
            {
                const FullDisk disk(failAt, linksRefused);
                // Reads the file, keeps it aside, deletes it and saves a fresh record.
                engine::Destroy(AddGameController(false, false).sceneObject());
                struck = disk.Struck();
            }
            Step();
            const bool kept = ReadText(SaveLoadController::KeptCopyPath(1)) == damaged;
            const bool inPlace = ReadText(SavePath()) == damaged;
            EXPECT_TRUE(kept || inPlace) << "the damaged file is whole in one of its two places";
            // A save file that still holds the damaged text does not count as a fresh record.
            const bool freshSaved = SaveExists() && !inPlace;
            if (freshSaved) {
                EXPECT_EQ(ReadSave(), GameData{});
            }
            // The error must be empty exactly when the fresh record was written: a failure has to
            // be reported, and a fault that was worked around must not be.
            EXPECT_EQ(SaveLoadController::LastSaveError().empty(), freshSaved);
            // A refused link falls back to a copy, so only some faults stop the fresh record.
            EXPECT_TRUE(freshSaved || struck);
            for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
                EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        }
    }
}

}  // namespace
}  // namespace game
