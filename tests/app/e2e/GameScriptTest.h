#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace e2e {

// One run of the game program: how it ended and the state lines its script dumped.
struct GameRun {
    int status = -1;
    std::vector<nlohmann::json> dumps;
    std::string out;
    std::string err;
};

// Runs the real voxelsort program headless, with a save folder of its own that starts empty for each test.
class GameScriptTest : public ::testing::Test {
protected:
    // What every script does first: the loading scene hands over to the main scene within a few frames
    // (runs with a fixed frame time wait for the background read), then the level settles.
    static constexpr const char* kOnBoard = "wait 0.5\n";
    static inline const std::vector<std::string> kSeed = {"--seed", "1"};

    GameScriptTest();
    ~GameScriptTest() override;

    // Runs `script` from a file, headless, with this test's save folder and `args` after the standard ones.
    GameRun Play(const std::string& script, const std::vector<std::string>& args = kSeed);
    // The game program this build made.
    static std::filesystem::path Program();
    // Runs the game program with exactly these arguments, and `env` ("NAME=value") added to its environment.
    GameRun RunGame(const std::vector<std::string>& args, const std::filesystem::path& input = {},
                    const std::vector<std::string>& env = {});
    // A recording (from --record) with `more` commands run where it ends, before its closing quit.
    static std::string RecordingThen(const std::filesystem::path& recording, const std::string& more);
    // The save file in this test's save folder, as voxelsort-save reads it.
    nlohmann::json SavedRecord();
    // Writes the save file with voxelsort-save from these fields (the others as in a new record).
    void WriteRecord(const nlohmann::json& fields);

    // Which screens a dump shows (its "ui" without the layout of their controls and their texts).
    static nlohmann::json Screens(nlohmann::json dump) {
        for (const char* key : {"layout", "texts", "missingGlyphs"}) dump["ui"].erase(key);
        return dump["ui"];
    }

    // Empties the save folder, so the next run starts with a fresh record.
    void ClearSave();

    const std::filesystem::path& workDir() const { return _workDir; }
    std::filesystem::path saveDir() const { return _workDir / "save"; }
    // A fresh folder for one run's files.
    std::filesystem::path NextRunDir();

private:
    std::filesystem::path _workDir;
    int _runs = 0;
};

}  // namespace e2e
