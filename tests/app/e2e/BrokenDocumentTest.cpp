/*
 * Breaks one asset file at a time in a private copy of the program's folder and checks that the
 * real program then exits with status 1 and names the file, the object and the fault on stderr.
 * ProgramWith builds the copy and makes the edit; the test runs the copied program for up to 30
 * frames per case.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "GameScriptTest.h"

namespace e2e {
namespace {

// The program beside a copy of its assets (it reads them from beside itself), with one file of them
// changed as a level maker might have broken it.
class BrokenDocumentTest : public GameScriptTest {
protected:
    // Returns the path of the program to run. The edit touches the copied assets alone, so the
    // cases cannot affect each other.
    std::string ProgramWith(const std::string& file, const std::string& find, const std::string& replace) {
        const std::filesystem::path program = Program();
        const std::filesystem::path dir = NextRunDir() / "program";
        std::filesystem::create_directories(dir);
        std::filesystem::copy(program.parent_path() / "assets", dir / "assets", std::filesystem::copy_options::recursive);
        // A hard link cannot cross file systems. The error code keeps that from throwing, and the
        // program is then copied whole.
        std::error_code linkFailed;
        std::filesystem::create_hard_link(program, dir / "voxelsort", linkFailed);
        if (linkFailed) std::filesystem::copy_file(program, dir / "voxelsort");
        std::string text = ReadFile(dir / "assets" / file);
        const std::size_t at = text.find(find);
        // Without this check an asset whose wording has changed would leave the copy intact, and
        // the case would fail later for a misleading reason. ASSERT_NE cannot be used in a
        // function that returns a value.
        EXPECT_NE(at, std::string::npos) << file << " holds no " << find;
        // Replaces the first match only; in the block count case that is the slot the expected
        // message names, Slot1.
        if (at != std::string::npos) text.replace(at, find.size(), replace);
        std::ofstream(dir / "assets" / file, std::ios::binary | std::ios::trunc) << text;
        return (dir / "voxelsort").string();
    }
};

TEST_F(BrokenDocumentTest, ABrokenDocumentIsNamedWithItsFileAndReasonOnStderr) {
    struct Case {
        std::string what;
        std::string file;
        std::string find;
        std::string replace;
        std::string err;
    };
    const Case cases[] = {
        {"a key given twice in the HUD", "scenes/parts/hud.json", R"("components": [)", R"("components": [], "components": [)",
         "scenes/parts/hud.json: object \"HUD\", field \"components\": duplicate key"},
        {"a key given twice in a level", "levels/Level01_Mushroom.json", R"("levelName": "Mushroom",)",
         R"("levelName": "Mushroom", "levelName": "Mug",)",
         "levels/Level01_Mushroom.json: object \"(document)\", field \"levelName\": duplicate key"},
        {"an unknown key in a level's board", "levels/templates/Level01_Mushroom.json", R"("name": "Puzzle",)",
         R"("name": "Puzzle", "colour": 1,)",
         "levels/templates/Level01_Mushroom.json: object \"Level01_Mushroom/Puzzle\", field \"colour\": unknown key"},
        {"more blocks than places", "levels/templates/Level01_Mushroom.json", R"("_initialBlockCount": 2)",
         R"("_initialBlockCount": 9)",
         "Error: Level \"Mushroom\" (levels/Level01_Mushroom.json): slot \"Level01_Mushroom/Puzzle/Board/Slot1\": "
         "_initialBlockCount 9 is more than its 4 places"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without the save an earlier one may have left.
        ClearSave();
        const std::string program = ProgramWith(c.file, c.find, c.replace);
        const ProgramResult run =
            RunProgram(program, {"--headless", "--data-dir", saveDir().string(), "--frames", "30"}, NextRunDir());
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace e2e
