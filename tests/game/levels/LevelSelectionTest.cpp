/*
 * Writes level documents to disk, starts a scene with chosen level controller settings, and checks
 * which level each level number leads to. Level changes are raised as events on the game
 * controller, and the result is read from the level controller's current data and object. Running
 * past the end of the list changes the list itself, because tutorial levels are dropped from it,
 * so the order of the steps within a test matters. Other tests give it faulty documents and expect
 * a log line while the level on screen stays.
 */
#include <gtest/gtest.h>

#include <set>

#include "../puzzle/BoardFixture.h"
#include "game/core/GameController.h"
#include "game/levels/LevelController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneObject.h"

namespace {

using board_tests::BoardSpec;
using Steps = std::vector<std::pair<int, std::string>>;

class LevelSelectionTest : public board_tests::BoardFixture {
protected:
    // Level documents L0 ... L<count - 1>, the first `tutorials` of them tutorial levels.
    std::vector<std::string> WriteLevels(int count, int tutorials) {
        std::vector<std::string> files;
        for (int i = 0; i < count; ++i) {
            const std::string name = "L" + std::to_string(i);
            // A level here has a single slot with 4 places and 1 block, since these tests care
            // about which level is built and not about its board.
            WriteLevel(name, BoardSpec{{{4, 1}}}, i < tutorials);
            files.push_back(name + "-data.json");
        }
        return files;
    }
    std::string Current() const {
        const auto& data = Levels().CurrentLevelData();
        // Before any level is built there is no data, and the empty string stands for that.
        return data ? data->levelName : "";
    }
    // A level change as the game controller raises it (next level, restart, debug steps).
    void ChangeLevel(int level) {
        game::GameController::Instance()->onLevelChanged.Raise(level);
        // One frame is run so that the removal of the old level and the level loaded event are
        // behind us when the test looks.
        Step();
    }
    // The steps run one after another in the same scene, so each depends on the list that the
    // earlier ones left behind. A failed assertion ends this helper, not the test that called it.
    void ExpectSteps(const Steps& steps) {
        for (const auto& [level, expected] : steps) {
            ChangeLevel(level);
            EXPECT_EQ(Current(), expected) << "level " << level;
            ASSERT_NE(Levels().CurrentLevelObject(), nullptr);
            EXPECT_EQ(Levels().CurrentLevelObject()->name(), expected);
        }
    }
};

struct Run {
    const char* name;
    Steps steps;
};

// Each run gets its own fixture and scene, so a list shortened in one run does not carry over to
// the next.
class WorkedExample : public LevelSelectionTest, public ::testing::WithParamInterface<Run> {};

// Twelve levels, the first two tutorial levels, starting over from the first after the end.
TEST_P(WorkedExample, LevelNumbersMapOntoTheList) {
    // The start position counts from one: 1 stands for the first entry that remains once the
    // tutorials are dropped.
    StartScene(WriteLevels(12, 2), {{"repeatLevelStart", 1}});
    EXPECT_EQ(Current(), "L0");
    ExpectSteps(GetParam().steps);
}

// Level numbers count from zero. Level 12 overruns twelve entries by 0 and gives the first of the
// remaining ten, L2. The list is now L2 to L11, so 13 overruns ten entries by 3 and gives L5, and
// 12 overruns by 2 and gives L4. In a fresh scene 13 overruns twelve by 1 and gives L3. A step
// back to 9 reads the short list, whose tenth entry is L11.
INSTANTIATE_TEST_SUITE_P(StartOver, WorkedExample,
                         ::testing::Values(Run{"InOrderUpToTheEnd", {{1, "L1"}, {11, "L11"}}},
                                           Run{"PastTheEndTheTutorialsGoOnce",
                                               {{12, "L2"}, {13, "L5"}, {12, "L4"}}},
                                           Run{"AFreshRunDropsThemAgain", {{13, "L3"}}},
                                           Run{"AStepBackReadsTheShortenedList", {{12, "L2"}, {9, "L11"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSelectionTest, RandomPastTheEndDrawsAmongTheLevelsThatAreNotTutorials) {
    StartScene(WriteLevels(6, 2), {{"loadingType", 0}});
    std::set<std::string> seen;
    // Four levels remain to draw from, L2 to L5. Thirty draws that all hit the same one are
    // practically impossible, so the check on the count below is not left to luck.
    for (int i = 0; i < 30; ++i) {
        ChangeLevel(6);
        seen.insert(Current());
    }
    EXPECT_FALSE(seen.contains("L0") || seen.contains("L1"));
    EXPECT_GT(seen.size(), 1u) << "a restart draws again";
}

// The test level replaces the whole lookup: it is used for the start as well as for level 7, which
// lies outside the list of three.
TEST_F(LevelSelectionTest, ATestLevelIsLoadedForEveryLevelNumber) {
    WriteLevel("T", BoardSpec{{{4, 1}}});
    StartScene(WriteLevels(3, 0), {{"testLevel", "T-data.json"}});
    EXPECT_EQ(Current(), "T");
    ExpectSteps({{1, "T"}, {7, "T"}});
}

// The manual setting counts from one while the record counts from zero, so 5 becomes level 4 and
// loads L4.
TEST_F(LevelSelectionTest, AManualStartLevelOverridesTheRecord) {
    StartScene(WriteLevels(6, 0), {{"setCurrentLevelManual", 5}});
    EXPECT_EQ(Current(), "L4");
    EXPECT_EQ(game::GameController::Instance()->GetGameData().level, 4);
}

// The scene starts with no level at all, and the first change goes straight to the level it names,
// without building L0 before.
TEST_F(LevelSelectionTest, WithoutAutoLoadTheFirstLevelComesWithTheFirstChange) {
    StartScene(WriteLevels(3, 0), {{"autoLoad", false}});
    EXPECT_EQ(Levels().CurrentLevelObject(), nullptr);
    ExpectSteps({{2, "L2"}});
}

TEST_F(LevelSelectionTest, ALevelOrderReplacesTheEditorList) {
    // Only the files are needed here, so the returned list is not used. The scene itself lists L0
    // alone, which proves that L2 and L1 come from the order document.
    WriteLevels(3, 0);
    WriteDocument("order.json", {{"levelOrder", {"L2-data.json", "L1-data.json"}}});
    StartScene({"L0-data.json"}, {{"useLevelOrder", true}, {"levelOrder", "order.json"}});
    EXPECT_EQ(Current(), "L2");
    ExpectSteps({{1, "L1"}});
}

// The event is raised directly, without the frame that ChangeLevel adds, so two levels are built
// within one frame. Both announcements wait for the next frame and neither replaces the other.
TEST_F(LevelSelectionTest, TheLevelLoadedEventComesOneFrameAfterEachBuild) {
    StartScene(WriteLevels(3, 0));
    int loaded = 0;
    Levels().onLevelLoaded.AddListener([&loaded] { ++loaded; });
    game::GameController::Instance()->onLevelChanged.Raise(1);
    // The handle turns empty once its object is destroyed, which a plain pointer could not tell.
    const engine::ObjectHandle first(Levels().CurrentLevelObject());
    game::GameController::Instance()->onLevelChanged.Raise(2);
    EXPECT_EQ(loaded, 0);
    Step();
    EXPECT_EQ(loaded, 2) << "both builds raise it";
    EXPECT_FALSE(first) << "the first object went with the second change";
    EXPECT_EQ(Current(), "L2");
    // Further frames make sure that the event is raised once for each build and not repeated.
    Step(3);
    EXPECT_EQ(loaded, 2);
}

struct Refusal {
    const char* name;
    board_tests::SlotSpec slot;
    const char* fault;
};

class RefusedLevel : public LevelSelectionTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedLevel, IsReportedByLevelAndSlotAndNotBuilt) {
    // The faulty slot comes second, after a valid one, so the message has to name Slot1 and not
    // merely the first slot.
    WriteLevel("Bad", BoardSpec{{{4, 1}, GetParam().slot}});
    StartScene({"Bad-data.json"});
    EXPECT_EQ(Levels().CurrentLevelObject(), nullptr);
    EXPECT_TRUE(
        HasLog(std::string("Level \"Bad\" (Bad-data.json): slot \"Bad/Board/Slot1\": ") + GetParam().fault));
    EXPECT_TRUE(HasLog("Level \"Bad\" (Bad-data.json) is refused and was not built"));
    // The scene has to keep running for a while with no level in it.
    Step(30);
}

INSTANTIATE_TEST_SUITE_P(SlotRules, RefusedLevel,
                         ::testing::Values(Refusal{"MoreInitialBlocksThanPlaces",
                                                   {4, 5},
                                                   "_initialBlockCount 5 is more than its 4 places"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The new level is checked before the old one is removed, so a refusal costs the player nothing:
// object, data and name stay those of "Good", and the reason is kept until a later build succeeds.
TEST_F(LevelSelectionTest, ARefusedLevelLeavesTheLevelOnScreen) {
    WriteLevel("Good", BoardSpec{{{4, 1}, {4, 1}}});
    WriteLevel("Bad", BoardSpec{{{4, 1}, {4, 5}}});
    StartScene({"Good-data.json", "Bad-data.json"});
    const engine::ObjectHandle shown(Levels().CurrentLevelObject());
    ChangeLevel(1);
    Step(2);
    EXPECT_TRUE(HasLog("Level \"Bad\" (Bad-data.json) is refused and was not built"));
    EXPECT_EQ(Levels().CurrentLevelObject(), shown.Get()) << "the old level was checked out before it went";
    EXPECT_EQ(Current(), "Good");
    EXPECT_EQ(Levels().Failure(), "Level \"Bad\" (Bad-data.json) is refused and was not built");
    ChangeLevel(0);
    EXPECT_EQ(Levels().Failure(), "") << "a level built again clears the failure";
}

// Numbers outside their ranges are refused as the documents are read, before any level is built.
TEST_F(LevelSelectionTest, ANumberOutsideItsRangeRefusesTheDocumentThatHoldsIt) {
    struct Case {
        const char* name;
        board_tests::SlotSpec slot;
        const char* fault;
    };
    // The values lie just outside the limits, or far outside in the case of a billion, where the
    // refusal must come before any places are made. The last case gives an explicitly empty list
    // of colors.
    const Case cases[] = {
        {"no places", {0, 0}, "field \"Slot._maxBlockCount\": 0 is outside the allowed range 1 to 1000"},
        {"a billion places", {1000000000, 0},
         "field \"Slot._maxBlockCount\": 1000000000 is outside the allowed range 1 to 1000"},
        {"a negative deal", {4, -1}, "field \"Slot._initialBlockCount\": -1 is outside the allowed range 0 to 1000"},
        {"an empty palette", {4, 1, {}}, "field \"Slot._blockColors\": 0 entries is outside the allowed range 1 to 64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file. A failed load must therefore not be remembered, or
        // the second case would report nothing new.
        WriteLevel("Bad", BoardSpec{{{4, 1}, c.slot}});
        ClearLog();
        EXPECT_EQ(engine::Assets::LoadData<game::LevelData>("Bad-data.json"), nullptr);
        ASSERT_EQ(UnexpectedErrors().size(), 1u);
        // The message leads from the outer document through its field and the referenced prefab to
        // the object at fault, so the whole chain is compared.
        EXPECT_NE(UnexpectedErrors()[0].find(std::string("Bad-data.json: object \"(document)\", field \"levelObject\": "
                                                         "in the referenced prefab: Bad.json: object \"Bad/Board/Slot1\", ") +
                                             c.fault),
                  std::string::npos)
            << UnexpectedErrors()[0];
    }
}

// The document is written by hand because WriteLevel always adds a levelObject.
TEST_F(LevelSelectionTest, ALevelWithoutATemplateIsRefused) {
    WriteDocument("Empty-data.json", {{"levelName", "Empty"}});
    StartScene({"Empty-data.json"});
    EXPECT_TRUE(HasLog("Level \"Empty\" (Empty-data.json): levelObject names no template"));
    EXPECT_EQ(Levels().CurrentLevelObject(), nullptr);
}

// Level 3 overruns three entries by 0, and a start position of 0 leads to entry 0 + 0 - 1 = -1.
// Two levels remain after the tutorial is dropped. The message counts levels from one and so says
// 4.
TEST_F(LevelSelectionTest, AStartOverPositionOutsideTheListIsReported) {
    StartScene(WriteLevels(3, 1), {{"repeatLevelStart", 0}});
    ChangeLevel(3);
    EXPECT_TRUE(HasLog("repeatLevelStart 0 gives entry -1 for level 4, outside the 2 levels"));
    EXPECT_EQ(Current(), "L0") << "the level on screen stays";
}

// Dropping the tutorials leaves an empty list, so there is no entry to start over from. The
// controller logs this and keeps the current level.
TEST_F(LevelSelectionTest, AListOfTutorialLevelsOnlyHasNothingPastItsEnd) {
    StartScene(WriteLevels(2, 2), {{"repeatLevelStart", 1}});
    ChangeLevel(2);
    EXPECT_TRUE(HasLog("no level to load for level 3"));
    EXPECT_EQ(Current(), "L0") << "the level on screen stays";
}

}  // namespace
