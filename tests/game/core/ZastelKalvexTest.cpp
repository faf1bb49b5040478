/*
 * Checks the bridge between the publisher SDK and the game: the SDK's ready call starts a level,
 * and the game's events go back as reports and log lines. Tests add a controller and a bridge,
 * Step() the engine so that both start and the SDK becomes ready, then compare the collected
 * reports. Levels are indexes from zero in the record and numbers from one in the reports.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "game/core/ZastelKalvex.h"
#include "platform/sdk/PublisherSdk.h"

namespace engine {

// GoogleTest finds this through argument-dependent lookup, so it has to sit in the namespace of
// PublisherSdk. The kind is used as an index, so the names must keep the order of the ReportKind
// enumerators.
void PrintTo(const PublisherSdk::Report& report, std::ostream* out) {
    const char* kinds[] = {"started", "completed", "failed"};
    *out << kinds[static_cast<int>(report.kind)] << " " << report.level;
}

}  // namespace engine

namespace game {
namespace {

using engine::PublisherSdk;
using Report = PublisherSdk::Report;
using Kind = PublisherSdk::ReportKind;

class ZastelKalvexTest : public CoreFixture {
protected:
    ZastelKalvex& AddBridge() { return engine::SceneObject::Create("Sdk").AddComponent<ZastelKalvex>(); }
    const std::vector<Report>& Reports() { return PublisherSdk::Get().reports(); }
    int Lines(const std::string& text) { return CountLog(text, engine::LogType::Log); }
};

TEST_F(ZastelKalvexTest, ReadyCallStartsTheFirstLevelAndReportsItOneBased) {
    // autoStart is off, which leaves the ready call as the only thing that can start the level.
    GameController& game = AddGameController(false);
    AddBridge();
    EXPECT_TRUE(PublisherSdk::Get().isInitialized());
    Step();
    EXPECT_TRUE(game.isGameStarted()) << "the SDK is ready in the first frame after its initialisation";
    EXPECT_EQ(Reports(), (std::vector<Report>{{Kind::LevelStarted, 1}}));
    EXPECT_EQ(Lines("Sent level start event. Level 1"), 1);
}

TEST_F(ZastelKalvexTest, WinFailAndRestartReportTheLevelJustPlayed) {
    GameController& game = AddGameController(false);
    AddBridge();
    // Set before the first frame, so the ready call starts index 2, reported as level 3.
    game.GetGameData().level = 2;
    Step();
    // From here on each level change starts the next level, as in the scene.
    game.autoStart = true;
    game.CompleteGame();
    game.IncreaseLevel();
    // Losing ends level 4, so the restart can start it again; that makes two start reports for
    // level 4.
    game.LoseGame();
    game.RestartLevel();
    EXPECT_EQ(Reports(), (std::vector<Report>{{Kind::LevelStarted, 3},
                                              {Kind::LevelCompleted, 3},
                                              {Kind::LevelStarted, 4},
                                              {Kind::LevelFailed, 4},
                                              {Kind::LevelStarted, 4}}));
    EXPECT_EQ(Lines("Sent level complete event. Level 3"), 1);
    EXPECT_EQ(Lines("Sent level fail event. Level 4"), 1);
    EXPECT_EQ(Lines("Sent level start event. Level 4"), 2);
}

// With autoStart the game is already running when the SDK becomes ready. Whether that first start is
// reported depends on whether the bridge had its listeners by then: components start in creation order.
TEST_F(ZastelKalvexTest, AutoStartMakesTheReadyCallAnError) {
    struct Case {
        const char* name;
        bool bridgeFirst;
        std::size_t reports;
    };
    // A bridge created first is listening when the controller starts itself, giving one report;
    // created second, it misses that start and reports none.
    for (const Case& c :
         {Case{"bridge created first", true, 1}, Case{"controller created first", false, 0}}) {
        engine.reset();
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{1});
        ClearLog();
        if (c.bridgeFirst) {
            AddBridge();
        }
        GameController& game = AddGameController(true);
        if (!c.bridgeFirst) {
            AddBridge();
        }
        // Enough frames for the automatic start and the ready call, which then finds the level
        // running and logs the error.
        Step(3);
        EXPECT_TRUE(game.isGameStarted()) << c.name;
        EXPECT_EQ(Reports().size(), c.reports) << c.name;
        EXPECT_EQ(Errors("Game is already started."), 1) << c.name << ": the ready call";
    }
}

}  // namespace
}  // namespace game
