/*
 * Checks the save format against the .NET binary formatter that Mono provides, in both directions.
 * Records go out through Encode and come back as text from the C# program, or go out as text and
 * come back through Decode. Describe is the common language of both sides, so its text must match
 * the C# program character for character. Because each test uses only one half of the serializer,
 * a mistake that Encode and Decode share cannot cancel itself out.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/core/GameDataSerializer.h"
#include "game/core/SampleRecords.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Keeps a missing string apart from an empty one: the first becomes the bare word null, the second
// a pair of quotes.
std::string Quote(const std::optional<std::string>& text) {
    if (!text) {
        return "null";
    }
    std::string quoted = "\"";
    for (const char c : *text) {
        if (c == '\\' || c == '"') {
            quoted += '\\';
        }
        // A line break inside a value would end its "field=value" line early, so it is written as
        // a backslash and an n.
        quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return quoted + "\"";
}

std::string Join(const std::vector<std::int32_t>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The comma goes before each value but the first, so 1, 2, 3 gives "1,2,3" and an empty
        // list gives nothing.
        text += (i ? "," : "") + std::to_string(values[i]);
    }
    return text;
}

// The record as the C# program describes it: "field=value" lines in field order.
std::string Describe(const GameData& d) {
    const auto flag = [](bool b) { return b ? "true" : "false"; };
    std::string upgrades;
    // Entries keep the order in which the container yields them, and the text comparison depends
    // on that order.
    for (const auto& [name, tier] : d.UpgradeData) {
        upgrades += (upgrades.empty() ? "" : ",") + Quote(name) + ":" + std::to_string(tier);
    }
    std::ostringstream out;
    out << "highScore=" << d.highScore << "\nnumberOfSessions=" << d.numberOfSessions << "\nmoney=" << d.money
        << "\nplayerName=" << Quote(d.playerName) << "\nadsDisabled=" << flag(d.adsDisabled)
        << "\nversion=" << Quote(d.version) << "\nlevel=" << d.level << "\nstage=" << d.stage
        << "\naudioMuted=" << flag(d.audioMuted) << "\nhapticMuted=" << flag(d.hapticMuted)
        << "\nAttemptCount=" << d.AttemptCount << "\nUpgradeData=" << upgrades
        << "\nHasTutorialShown=" << flag(d.HasTutorialShown)
        << "\nlevelStartEventLevels=" << Join(d.levelStartEventLevels)
        << "\nlevelEndEventLevels=" << Join(d.levelEndEventLevels)
        << "\nlevelFailEventLevels=" << Join(d.levelFailEventLevels) << "\n";
    return out.str();
}

// Serves for text and save files alike, so it reads in binary mode and changes no byte. A file
// that cannot be opened gives an empty string, which then fails the caller's comparison.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before Mono is started.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs the runtime's own binary formatter through the C# program in this folder. Mono is a required
// part of the test set-up: without mcs or mono these tests fail, they are never skipped.
class MonoInterop : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* output = std::getenv("VOXELSORT_TEST_OUTPUT");
        // One folder per process: test runners may run the two tests at once.
        _directory = fs::path(output ? output : fs::temp_directory_path().string()) /
                     ("mono-interop-" + std::to_string(::getpid()));
        fs::create_directories(_directory);
        _program = _directory / "SaveInterop.exe";
        // The single quotes keep a path with spaces together in the shell. The source path is a
        // string literal that the preprocessor supplies.
        const std::string compile =
            "mcs -nologo -out:'" + _program.string() + "' '" VOXELSORT_INTEROP_SOURCE "'";
        // Only remembered here; SetUp turns it into a failure for each test, with the advice on
        // what to install.
        _compiled = std::system(compile.c_str()) == 0;
    }

    static void TearDownTestSuite() { fs::remove_all(_directory); }

    void SetUp() override {
        ASSERT_TRUE(_compiled) << "mcs could not compile " VOXELSORT_INTEROP_SOURCE
                                  "; install Debian's mono-mcs and mono-runtime";
    }

    // `mono SaveInterop.exe mode a1 b1 a2 b2 ...`
    static void RunMono(const std::string& mode, const std::vector<std::pair<fs::path, fs::path>>& files) {
        // All files go into one command, so the runtime has to start just once per test.
        std::string command = "mono '" + _program.string() + "' " + mode;
        for (const auto& [from, to] : files) {
            command += " '" + from.string() + "' '" + to.string() + "'";
        }
        // The call waits for the program to end, so its output files are complete when the tests
        // read them.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // Static because the suite set-up fills these once, before any test object exists.
    static inline fs::path _directory;
    static inline fs::path _program;
    static inline bool _compiled = false;
};

TEST_F(MonoInterop, MonoReadsEveryValueWeWrite) {
    const auto records = SampleRecords();
    // Pairs of input and output. They keep the order of the records, so files[i] belongs to
    // records[i] in the second loop.
    std::vector<std::pair<fs::path, fs::path>> files;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const fs::path save = _directory / ("ours-" + std::to_string(i) + ".zastel");
        const auto bytes = GameDataSerializer::Encode(records[i].second);
        WriteBytes(save, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        files.emplace_back(save, _directory / ("ours-" + std::to_string(i) + ".txt"));
    }
    RunMono("read", files);
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(ReadText(files[i].second), Describe(records[i].second)) << records[i].first;
    }
}

TEST_F(MonoInterop, WeReadEveryValueMonoWrites) {
    const auto records = SampleRecords();
    std::vector<std::pair<fs::path, fs::path>> files;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const fs::path description = _directory / ("theirs-" + std::to_string(i) + ".txt");
        WriteBytes(description, Describe(records[i].second));
        files.emplace_back(description, _directory / ("theirs-" + std::to_string(i) + ".zastel"));
    }
    RunMono("write", files);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string bytes = ReadText(files[i].second);
        // Decode gets a view of the string's memory, and the string lives until the end of this
        // round.
        const GameData read =
            GameDataSerializer::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        EXPECT_EQ(read, records[i].second) << records[i].first;
    }
}

}  // namespace
}  // namespace game
