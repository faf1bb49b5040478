/*
 * Feeds small level, money, price and scene documents to LevelCheck and compares the fault lines
 * that come back. The fixture generates one level from kRecipe, writes its documents into its own
 * data folder and points the engine there, so the checks read what the tests wrote. The
 * parameterised test reads the two level documents back, lets a case alter them in memory, writes
 * both again and expects exactly one line. The other fault tests overwrite or add documents the
 * same way before they call the matching check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "platform/engine/Application.h"
#include "tools/levelgen/LevelDocuments.h"
#include "tools/levels/GameSession.h"
#include "tools/levels/LevelCheck.h"

namespace {

using nlohmann::json;

// The cases below depend on these numbers: with a capacity of 4, an initial count of 5 is one too
// many, and the expected text quotes both. With three slots, a case can cut the board down to one.
const levelgen::LevelRecipe kRecipe{.name = "Sample",
                                    .model = "mushroom",
                                    .colors = {"#FF0000FF", "#0000FFFF"},
                                    .slots = 3,
                                    .capacity = 4,
                                    .initialBlocks = 2,
                                    .targetClears = 10};

// Both paths are relative to the data folder and contain the recipe's name, so renaming the recipe
// means changing them too. The template holds the object tree with its components; the data
// document holds level settings such as levelObject and isTutorialLevel.
constexpr const char* kTemplate = "levels/templates/Level01_Sample.json";
constexpr const char* kData = "levels/Level01_Sample.json";

// Returns a reference into the document, so an assignment through it changes the level that is
// written back. A node without components ends in the throw as well: the lookup yields null, which
// has nothing to iterate over.
json& Component(json& node, const std::string& type) {
    for (json& c : node["components"]) {
        if (c["type"] == type) return c;
    }
    throw std::runtime_error("no " + type);
}
// The helpers from here on find nodes by position, so a change in the order of the generated
// children breaks them.
json& Puzzle(json& level) {
    return level["children"][0];
}
json& Board(json& level) {
    return Puzzle(level)["children"][0];
}
// Slots start at child 1 of the board. The one-slot case and the colour case below skip child 0
// for the same reason.
json& FirstSlot(json& level) {
    return Component(Board(level)["children"][1], "Slot");
}
json& Importer(json& level) {
    return Component(level["children"][1]["children"][0], "VoxelModelImporter");
}

// One way to break the level: `what` labels a failure, `breakIt` edits the parsed documents in
// place, and `expected` is a part of the fault line, so the wording around it may change freely.
struct Fault {
    const char* what;
    std::function<void(json& level, json& data)> breakIt;
    const char* expected;
};

// A data folder holding one sound level made by the generator, broken in one way by each case.
class LevelCheckTest : public testing_support::EngineFixture, public ::testing::WithParamInterface<Fault> {
protected:
    // The model is copied before Build is given the folder, and the data path is set once the
    // documents exist. `_assets` can use dataDir() in its initialiser because the base fixture is
    // constructed first.
    LevelCheckTest() : _assets(dataDir() / "assets") {
        levels::GameSession::RegisterComponents();
        std::filesystem::create_directories(_assets / "models");
        std::filesystem::copy_file(AssetsDir() / "models/mushroom.vox", _assets / "models/mushroom.vox");
        const auto generated = levelgen::LevelDocuments::Build({kRecipe}, _assets);
        for (const levelgen::GeneratedFile& file : generated.files) Write(file.path, file.text);
        engine::Application::SetDataPath(_assets);
    }

    // Parsing throws if the document is absent or malformed, so a wrong path stops the test here
    // instead of producing an empty level.
    json Read(const std::string& path) const { return json::parse(std::ifstream(_assets / path)); }
    // Replaces an existing document and creates folders as needed, which lets tests add paths such
    // as economy/ or scenes/parts/. The stream is a temporary, so the text is flushed and closed
    // before the next statement runs a check.
    void Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((_assets / path).parent_path());
        std::ofstream(_assets / path, std::ios::binary) << text;
    }

    std::filesystem::path _assets;
};

// This is the baseline for the broken cases: a fault in the untouched level would add a line to
// their results and upset their count of one.
TEST_F(LevelCheckTest, AGeneratedLevelIsSound) {
    EXPECT_EQ(levels::LevelCheck::CheckLevelOrder(levelgen::LevelDocuments::kLevelOrder),
              std::vector<std::string>{});
}

TEST_P(LevelCheckTest, EachFaultIsOneLineNamingTheLevel) {
    json level = Read(kTemplate);
    json data = Read(kData);
    // The case receives both documents although it usually changes only one; both are written back
    // either way.
    GetParam().breakIt(level, data);
    Write(kTemplate, level.dump(2));
    Write(kData, data.dump(2));
    const std::vector<std::string> faults =
        levels::LevelCheck::CheckLevelOrder(levelgen::LevelDocuments::kLevelOrder);
    // Asserting the count first keeps the faults[0] lookups below within bounds. It also demands
    // that one mistake is reported once, without follow-up lines for the same cause.
    ASSERT_EQ(faults.size(), 1u) << GetParam().what << (faults.empty() ? "" : ": " + faults.front());
    // The line must name the data document even when the template was the one broken.
    EXPECT_NE(faults[0].find(kData), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find(GetParam().expected), std::string::npos) << faults[0];
}

// The two multiplier cases reach different rules. 0 lies below the field's range of 1 to 1000000,
// while 100 lies inside it and is caught only by the number of clears the level would take. In the
// same way, 5 initial blocks are a fault only in relation to the slot's 4 places.
INSTANTIATE_TEST_SUITE_P(
    BrokenLevels, LevelCheckTest,
    ::testing::Values(
        Fault{"more initial blocks than places",
              [](json& l, json&) { FirstSlot(l)["_initialBlockCount"] = 5; },
              "_initialBlockCount 5 is more than its 4 places"},
        Fault{"a slot without places", [](json& l, json&) { FirstSlot(l)["_maxBlockCount"] = 0; },
              "field \"Slot._maxBlockCount\": 0 is outside the allowed range 1 to 1000"},
        Fault{"a slot of a billion places", [](json& l, json&) { FirstSlot(l)["_maxBlockCount"] = 1000000000; },
              "field \"Slot._maxBlockCount\": 1000000000 is outside the allowed range 1 to 1000"},
        Fault{"an empty palette", [](json& l, json&) { FirstSlot(l)["_blockColors"] = json::array(); },
              "field \"Slot._blockColors\": 0 entries is outside the allowed range 1 to 64"},
        Fault{"a multiplier that pays nothing",
              [](json& l, json&) { Component(Puzzle(l), "SlotController")["_voxelMultiplier"] = 0; },
              "field \"SlotController._voxelMultiplier\": 0 is outside the allowed range 1 to 1000000"},
        Fault{"no template", [](json&, json& d) { d["levelObject"] = nullptr; },
              "levelObject names no template"},
        Fault{"a missing model file", [](json& l, json&) { Importer(l)["file"] = "models/nothing.vox"; },
              "model \"models/nothing.vox\" cannot be read"},
        Fault{"a multiplier that pays the model off at once",
              [](json& l, json&) { Component(Puzzle(l), "SlotController")["_voxelMultiplier"] = 100; },
              "take 1 clears"},
        Fault{"a board of one slot",
              [](json& l, json&) {
                  // Keeps children 0 and 1, so the slot that FirstSlot finds is the only one left
                  // on the board.
                  json& slots = Board(l)["children"];
                  slots.erase(slots.begin() + 2, slots.end());
              },
              "a move needs two"},
        Fault{"block colours that look the same with deuteranopia",
              [](json& l, json&) {
                  // All slots get the same pair, so no slot keeps the recipe's colours and the
                  // pair named in the fault is the only one on the board.
                  json& nodes = Board(l)["children"];
                  for (auto node = nodes.begin() + 1; node != nodes.end(); ++node)
                      Component(*node, "Slot")["_blockColors"] = {"#1FC8C8FF", "#FF70C8FF"};
              },
              "block colours #1FC8C8FF and #FF70C8FF are 1.4 apart with deuteranopia"},
        Fault{"a field the slot does not have", [](json& l, json&) { FirstSlot(l)["_colour"] = 1; },
              "unknown field"}));

TEST_F(LevelCheckTest, AnOrderOfTutorialLevelsOnlyLeavesNothingToReplay) {
    json data = Read(kData);
    // The order lists a single level, so this one flag turns the whole order into tutorials.
    data["isTutorialLevel"] = true;
    Write(kData, data.dump(2));
    const auto faults = levels::LevelCheck::CheckLevelOrder(levelgen::LevelDocuments::kLevelOrder);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("every level is a tutorial level"), std::string::npos) << faults[0];
}

TEST_F(LevelCheckTest, AMoneyTableOutsideItsRangesIsAFault) {
    // The -5 follows a valid 10, which shows that the index in the fault counts from zero. The
    // expected texts stop before the upper limit, so that limit can change without touching this
    // test.
    const std::pair<const char*, const char*> tables[] = {
        {R"({"type": "MoneyPerLevel", "money": [10, -5]})", "field \"money[1]\": -5 is outside the allowed range 0 to"},
        {R"({"type": "MoneyPerLevel", "money": []})", "field \"money\": 0 entries is outside the allowed range 1 to"},
    };
    for (const auto& [table, expected] : tables) {
        // Each pass replaces the same document, so the second check does not see the first table.
        Write(levelgen::LevelDocuments::kMoneyPerLevel, table);
        const auto faults = levels::LevelCheck::CheckMoneyTable(levelgen::LevelDocuments::kMoneyPerLevel);
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find(expected), std::string::npos) << faults[0];
    }
}

TEST_F(LevelCheckTest, AHelperPriceOutsideItsRangeIsAFault) {
    const std::string path = "economy/AssistPrices.json";
    // Only undoPrice is out of range; hintPrice stays valid so that a single line is expected.
    Write(path, R"({"type": "AssistPrices", "undoPrice": -1, "hintPrice": 30})");
    const auto faults = levels::LevelCheck::CheckAssistPrices(path);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("AssistPrices.json"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("field \"undoPrice\": -1 is outside the allowed range 0 to"), std::string::npos)
        << faults[0];
}

// The upgrades sit in a part of the main scene; a fault names the part and the tier's field.
TEST_F(LevelCheckTest, AnUpgradeTierOutsideItsRangesIsAFault) {
    // Each tier breaks one field and keeps the other valid. It is placed after a tier of zeros,
    // hence the index 1 in the expected texts. The coin bonus value is printed as 11.0 and the
    // free undo value as -1, so the number format is part of what is compared.
    const struct {
        const char* upgrade;
        const char* tier;
        const char* expected;
    } cases[] = {
        {"CoinBonusUpgrade", R"({"Price": -5, "Value": 0.1})",
         "field \"CoinBonusUpgrade.Tiers[1].Price\": -5 is outside the allowed range 0 to 1000000"},
        {"CoinBonusUpgrade", R"({"Price": 150, "Value": 11})",
         "field \"CoinBonusUpgrade.Tiers[1].Value\": 11.0 is outside the allowed range 0 to 10"},
        {"FreeUndoUpgrade", R"({"Price": 2000000, "Value": 1})",
         "field \"FreeUndoUpgrade.Tiers[1].Price\": 2000000 is outside the allowed range 0 to 1000000"},
        {"FreeUndoUpgrade", R"({"Price": 200, "Value": -1})",
         "field \"FreeUndoUpgrade.Tiers[1].Value\": -1 is outside the allowed range 0 to 100"},
    };
    const std::string scene = "scenes/Main.scene.json";
    const std::string part = "scenes/parts/upgrades.json";
    // The scene holds nothing but the include and is written once; the loop rewrites only the
    // part.
    Write(scene, R"({"name": "Main", "objects": [{"include": "scenes/parts/upgrades.json"}]})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        Write(part, std::string(R"({"name": "Upgrades", "components": [{"type": ")") + c.upgrade +
                        R"(", "Tiers": [{"Price": 0, "Value": 0}, )" + c.tier + "]}]}");
        const auto faults = levels::LevelCheck::CheckScene(scene);
        ASSERT_EQ(faults.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix: the line has to begin with the part's path, not the scene's.
        EXPECT_EQ(faults[0].rfind(part + ": object \"Upgrades\", " + c.expected, 0), 0u) << faults[0];
    }
}

}  // namespace
