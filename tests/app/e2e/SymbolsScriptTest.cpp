#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "GameScriptTest.h"
#include "game/ui/PreferencesFile.h"

namespace e2e {
namespace {

using nlohmann::json;

// The symbols command works the settings dropdown's real buttons, as a player does.
class SymbolsScriptTest : public GameScriptTest {
protected:
    std::filesystem::path PreferencesPath() const { return saveDir() / game::PreferencesFile::kFileName; }
};

bool DropdownShown(const json& dump) {
    const json& layout = dump["ui"]["layout"];
    return std::any_of(layout.begin(), layout.end(),
                       [](const json& control) { return control["name"] == "Settings/SymbolsButton"; });
}

TEST_F(SymbolsScriptTest, TheSwitchIsPressedOnlyForTheOtherStateAndTheDropdownEndsClosed) {
    struct Case {
        const char* command;
        bool symbols;
        bool written;  // whether the preferences file was written again
    };
    // One run each, on one save folder: every run starts from what the last one left in the file.
    const Case cases[] = {
        {"symbols on", true, true},
        {"symbols on", true, false},
        {"symbols off", false, true},
        {"symbols off", false, false},
    };
    std::filesystem::file_time_type writtenAt{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        GameRun run = Play(std::string(kOnBoard) + c.command + "\ndump\n");
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(run.dumps.size(), 1u);
        EXPECT_EQ(run.dumps[0]["symbols"], c.symbols);
        EXPECT_FALSE(DropdownShown(run.dumps[0])) << run.dumps[0]["ui"]["layout"];
        ASSERT_TRUE(std::filesystem::exists(PreferencesPath()));
        EXPECT_EQ(json::parse(std::ifstream(PreferencesPath()))["symbols"], c.symbols);
        const auto modified = std::filesystem::last_write_time(PreferencesPath());
        EXPECT_EQ(modified != writtenAt, c.written);
        writtenAt = modified;
    }
}

}  // namespace
}  // namespace e2e
