/*
 * Tests the save tool from outside, through the shell: arguments and standard input go in, and the
 * exit status, both output streams and the files left behind are checked. Run does this through
 * files in a temporary folder that SetUp makes and TearDown removes. The tests expect status 0 for
 * success, 1 for data that cannot be used and 2 for a wrong command line.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the real voxelsort-save program.
class SaveToolTest : public ::testing::Test {
protected:
    // status is the exit code passed on by the shell, or -1 when the shell itself did not exit
    // normally.
    struct Result {
        int status;
        std::string out;
        std::string err;
    };

    void SetUp() override {
        // The process id keeps simultaneous runs apart; a leftover folder with the same id is
        // cleared first.
        _dir = fs::temp_directory_path() / ("voxelsort-save-tool-test." + std::to_string(getpid()));
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    Result Run(const std::string& arguments, const std::string& input = "") {
        // Written even when empty, so the program meets end of file instead of waiting on the
        // terminal.
        Write(_dir / "stdin", input);
        // The shell splits arguments into words: "dump a b" reaches the tool as a command and two
        // names.
        const std::string command = "'" VOXELSORT_SAVE_TOOL "' " + arguments + " < '" +
                                    (_dir / "stdin").string() + "' > '" + (_dir / "stdout").string() +
                                    "' 2> '" + (_dir / "stderr").string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(_dir / "stdout"), Read(_dir / "stderr")};
    }
    std::string File(const std::string& name) const { return (_dir / name).string(); }

    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    static void Write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    fs::path _dir;
};

TEST_F(SaveToolTest, WritesWhatItDumpsWithDefaultsForAbsentKeys) {
    const Result write = Run("write " + File("a.zastel"),
                             R"({"money": 120, "version": "1.0.0", "level": 41, "UpgradeData": {"Speed": 2},
                                 "playerName": null, "levelFailEventLevels": [3, -4]})");
    ASSERT_EQ(write.status, 0) << write.err;
    const Result dump = Run("dump " + File("a.zastel"));
    EXPECT_EQ(dump.status, 0) << dump.err;
    // The record comes out whole and in its own field order, not the input's: playerName, given
    // after level, is printed before it. Defaults are not all zero or empty: AttemptCount is 1.
    EXPECT_EQ(
        dump.out,
        R"({"highScore":0,"numberOfSessions":0,"money":120,"playerName":null,"adsDisabled":false,)"
        R"("version":"1.0.0","level":41,"stage":0,"audioMuted":false,"hapticMuted":false,"AttemptCount":1,)"
        R"("UpgradeData":{"Speed":2},"HasTutorialShown":false,"levelStartEventLevels":[],)"
        R"("levelEndEventLevels":[],"levelFailEventLevels":[3,-4]})"
        "\n");

    const Result check = Run("check " + File("a.zastel"));
    EXPECT_EQ(check.status, 0);
    EXPECT_NE(check.out.find("the game can read it"), std::string::npos);
}

TEST_F(SaveToolTest, UnreadableFileIsExitStatusOneAndOneLine) {
    Run("write " + File("good.zastel"), "{}");
    const std::string good = Read(File("good.zastel"));
    // Half of a valid file: it begins like a save but breaks off.
    Write(File("cut.zastel"), good.substr(0, good.size() / 2));
    Write(File("text.zastel"), "hello");
    Write(File("empty.zastel"), "");
    for (const char* command : {"dump", "check"}) {
        for (const char* name : {"cut.zastel", "text.zastel", "empty.zastel", "missing.zastel"}) {
            const Result result = Run(std::string(command) + " " + File(name));
            EXPECT_EQ(result.status, 1) << command << " " << name;
            // One line break means one line of message. It must begin with the file's path, which
            // rfind at position 0 tests.
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
            EXPECT_EQ(result.err.rfind(File(name) + ": ", 0), 0u) << result.err;
            EXPECT_TRUE(result.out.empty());
        }
    }
}

TEST_F(SaveToolTest, BadInputWritesNothing) {
    struct Case {
        std::string input;
        std::string reason;
    };
    // The cases cover broken JSON, duplicate and unknown keys, wrong types and numbers out of
    // range: 3000000000 is above 2147483647, the largest signed 32-bit integer. Each reason need
    // only be part of the message.
    const Case cases[] = {
        {"not json", "parse error"},
        {R"({"level": 3, "level": 4})", "standard input: object \"(document)\", field \"level\": duplicate key"},
        // What the game's reader refuses, in its words.
        {R"({"playerName": ")" + std::string(1 << 20, 'x') + R"("})",
         File("bad.zastel") + ": at byte 964: string of 1048576 bytes is longer than 65536"},
        {"[1, 2]", "must be one JSON object"},
        {R"({"lvl": 3})", "\"lvl\" is not a field of the record"},
        {R"({"level": 3000000000})", "\"level\" must be a 32-bit integer"},
        {R"({"level": 1.5})", "\"level\" must be a 32-bit integer"},
        {R"({"audioMuted": 1})", "\"audioMuted\" must be true or false"},
        {R"({"version": 5})", "\"version\" must be a string or null"},
        {R"({"UpgradeData": {"Speed": "2"}})", "\"UpgradeData.Speed\" must be a 32-bit integer"},
        {R"({"levelEndEventLevels": [1, null]})", "\"levelEndEventLevels[1]\" must be a 32-bit integer"},
    };
    for (const Case& c : cases) {
        const Result result = Run("write " + File("bad.zastel"), c.input);
        EXPECT_EQ(result.status, 1) << c.input;
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << c.input << ": " << result.err;
        // A refused record must not leave even a partial file. The cases share this name, so a
        // file left by one would fail the later ones too.
        EXPECT_FALSE(fs::exists(File("bad.zastel"))) << c.input;
    }
}

TEST_F(SaveToolTest, WrongUsageIsExitStatusTwo) {
    // No command, no file name, an unknown command, and one name too many.
    for (const char* arguments : {"", "dump", "list x.zastel", "dump a b"}) {
        const Result result = Run(arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_NE(result.err.find("usage: voxelsort-save"), std::string::npos);
    }
}

}  // namespace
