/*
 * Runs the game and the save tool as child processes and turns what they leave behind into values
 * a test can compare. Play writes a script and hands it to RunGame, which parses standard output
 * into dumps; SavedRecord and WriteRecord leave the save format to the tool. All of them work
 * inside one folder per test: the save folder lasts from run to run, while each process is given a
 * new numbered folder by NextRunDir.
 */
#include "GameScriptTest.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

#include "game/core/SaveLoadController.h"

namespace e2e {
namespace {

// Parses without exceptions: a bad line fails the test and is left out, so check the number of
// dumps before indexing them.
std::vector<nlohmann::json> DumpLines(const std::string& out) {
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        nlohmann::json dump = nlohmann::json::parse(line, nullptr, false);
        EXPECT_FALSE(dump.is_discarded()) << "not a state line: " << line;
        if (!dump.is_discarded()) dumps.push_back(std::move(dump));
    }
    return dumps;
}

}  // namespace

GameScriptTest::GameScriptTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        // A slash, as in parameterised test names, would otherwise make nested folders. The cast
        // matters because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.') c = '_';
    }
    // The process id keeps apart the same test run at once from two build trees.
    _workDir = std::filesystem::temp_directory_path() / "voxelsort-e2e" / (name + "." + std::to_string(getpid()));
    // Process ids come round again, so a folder kept by an earlier failed test may have this very
    // name.
    std::filesystem::remove_all(_workDir);
    ClearSave();
}

GameScriptTest::~GameScriptTest() {
    // A failed test keeps its folder: the scripts, outputs and save file tell what happened.
    if (!HasFailure()) {
        // The overload with an error code does not throw for a file it cannot delete; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(_workDir, ignored);
    }
}

void GameScriptTest::ClearSave() {
    std::filesystem::remove_all(saveDir());
    std::filesystem::create_directories(saveDir());
}

std::filesystem::path GameScriptTest::NextRunDir() {
    std::filesystem::path dir = _workDir / ("run" + std::to_string(++_runs));
    std::filesystem::create_directories(dir);
    return dir;
}

GameRun GameScriptTest::Play(const std::string& script, const std::vector<std::string>& args) {
    // RunGame raises _runs only later, so the + 1 gives script and folder the same number:
    // script1.txt goes with run1.
    const std::filesystem::path file = _workDir / ("script" + std::to_string(_runs + 1) + ".txt");
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the game starts.
    std::ofstream(file) << script;
    std::vector<std::string> all = {"--headless", "--data-dir", saveDir().string(), "--script",
                                    file.string()};
    all.insert(all.end(), args.begin(), args.end());
    return RunGame(all);
}

std::filesystem::path GameScriptTest::Program() { return VOXELSORT_PROGRAM; }

GameRun GameScriptTest::RunGame(const std::vector<std::string>& args, const std::filesystem::path& input,
                                const std::vector<std::string>& env) {
    const ProgramResult result = RunProgram(Program(), args, NextRunDir(), input, env);
    return {result.status, DumpLines(result.out), result.out, result.err};
}

std::string GameScriptTest::RecordingThen(const std::filesystem::path& recording, const std::string& more) {
    std::string script = ReadFile(recording);
    // Searches from the back, since only the closing quit counts. Without one the test fails, but
    // `more` is still appended at the end.
    const std::size_t quit = script.rfind("quit\n");
    EXPECT_TRUE(quit != std::string::npos && quit + 5 == script.size()) << "a recording ends with quit:\n"
                                                                        << script;
    script.insert(quit == std::string::npos ? script.size() : quit, more);
    return script;
}

nlohmann::json GameScriptTest::SavedRecord() {
    const std::filesystem::path file = saveDir() / game::SaveLoadController::saveFileName;
    const ProgramResult result = RunProgram(VOXELSORT_SAVE_PROGRAM, {"dump", file.string()}, NextRunDir());
    EXPECT_EQ(result.status, 0) << result.err;
    // Output that is not JSON comes back as a discarded value, not as an exception.
    return nlohmann::json::parse(result.out, nullptr, false);
}

void GameScriptTest::WriteRecord(const nlohmann::json& fields) {
    const std::filesystem::path dir = NextRunDir();
    std::ofstream(dir / "record.json") << fields.dump();
    const std::filesystem::path file = saveDir() / game::SaveLoadController::saveFileName;
    const ProgramResult result = RunProgram(VOXELSORT_SAVE_PROGRAM, {"write", file.string()}, dir, dir / "record.json");
    EXPECT_EQ(result.status, 0) << result.err;
}

}  // namespace e2e
