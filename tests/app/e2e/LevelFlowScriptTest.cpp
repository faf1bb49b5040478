/*
 * Lets the bot play while the script only takes dumps, then searches that timeline for the moments
 * worth checking. The search goes forward: level finished, win screen up, level two begun, each
 * starting from the index found before. SDK reports are gathered over ranges of dumps that meet
 * without overlapping, so a missing or repeated report shows up. The save file is read after the
 * run has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameScriptTest.h"

namespace e2e {
namespace {

using nlohmann::json;
using LevelFlowScriptTest = GameScriptTest;

// Every SDK report of the dumps in [first, last).
json ReportsBetween(const std::vector<json>& dumps, std::size_t first, std::size_t last) {
    // Starts as an array because a default json is null, which would not equal an expected empty
    // list.
    json reports = json::array();
    for (std::size_t i = first; i < last; ++i) {
        for (const json& report : dumps[i]["sdk"]) reports.push_back(report);
    }
    return reports;
}

TEST_F(LevelFlowScriptTest, ABotWinGoesThroughTheWinScreenToLevelTwoAndTheSaveFileKeepsIt) {
    // The bot wins the first level, presses continue and plays the second; the script watches it.
    std::string watch;
    // 1200 steps of 0.25 s let the script watch for up to 300 s.
    for (int i = 0; i < 1200; ++i) watch += "dump\nwait 0.25\n";
    GameRun run = Play(watch, {"--seed", "1", "--autoplay", "2"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<json>& dumps = run.dumps;
    // Gives dumps.size() when nothing matches, so each result is asserted before it is used as an
    // index. The predicates take json& because a missing key then reads as null.
    const auto at = [&](auto begin, const auto& wanted) {
        return static_cast<std::size_t>(
            std::find_if(dumps.begin() + static_cast<std::ptrdiff_t>(begin), dumps.end(), wanted) -
            dumps.begin());
    };

    const std::size_t complete = at(0, [](json& d) { return d["finished"] == true; });
    ASSERT_LT(complete, dumps.size()) << "the bot did not finish the first level";
    json& show = dumps[complete];
    EXPECT_EQ(show["level"], 0);
    // A lost level is "finished" too; only a fully paid model tells the win apart.
    EXPECT_EQ(show["voxels"]["paid"], show["voxels"]["total"]) << "the first level was lost, not won";
    EXPECT_EQ(show["camera"], "Camera2");
    EXPECT_EQ(show["ui"]["inGame"], false) << "the HUD goes as the model completes";
    EXPECT_EQ(show["ui"]["win"], false) << "the win screen waits for the model's show";

    const std::size_t winScreen = at(complete, [](json& d) { return d["ui"]["win"] == true; });
    ASSERT_LT(winScreen, dumps.size());
    json& win = dumps[winScreen];
    EXPECT_EQ(Screens(win), json({{"inGame", false}, {"levelEnd", true}, {"win", true}, {"lose", false}}));
    EXPECT_EQ(win["started"], false);
    // Dumps are 0.25 s apart, so each moment is known only to within one step; the tolerance of
    // 0.3 covers that.
    EXPECT_NEAR(win["time"].get<double>() - show["time"].get<double>(), 5.0, 0.3) << "the show lasts 5 s";
    ASSERT_LT(winScreen + 8, dumps.size());
    // Eight dumps of 0.25 s make the two seconds.
    const json& rated = dumps[winScreen + 8];
    EXPECT_EQ(rated["stars"].size(), 3u) << "two seconds on, every star has popped";
    for (const json& star : rated["stars"]) EXPECT_EQ(star, "filled") << rated["stars"];
    // Reports count levels from 1, while the dump's "level" counts from 0.
    EXPECT_EQ(ReportsBetween(dumps, 0, winScreen + 1),
              json::parse(R"([{"event": "started", "level": 1}, {"event": "completed", "level": 1}])"));

    // A quarter of a second after the level changed, before the bot's first move there.
    const std::size_t nextLevel = at(winScreen, [](json& d) { return d["level"] == 1; }) + 1;
    ASSERT_LT(nextLevel, dumps.size()) << "continue did not lead on";
    json& next = dumps[nextLevel];
    EXPECT_EQ(next["levelText"], "Level 2");
    EXPECT_EQ(next["attempt"], 1);
    EXPECT_EQ(next["started"], true);
    EXPECT_EQ(next["camera"], "Camera1");
    EXPECT_EQ(next["voxels"]["paid"], 0);
    EXPECT_EQ(next["stars"], json({"hidden", "hidden", "hidden"})) << "the next level starts unrated";
    EXPECT_EQ(Screens(next), json({{"inGame", true}, {"levelEnd", false}, {"win", false}, {"lose", false}}));
    EXPECT_EQ(ReportsBetween(dumps, winScreen + 1, nextLevel + 1),
              json::parse(R"([{"event": "started", "level": 2}])"));

    // The run ends at the end of the second level, before anybody presses on.
    const json saved = SavedRecord();
    // The defaults are values the checks reject, so a missing field fails. Level 1 is the second
    // level, counted from 0.
    EXPECT_EQ(saved.value("level", -1), 1);
    EXPECT_EQ(saved.value("HasTutorialShown", false), true) << "the first level's tutorial ran to its end";
}

}  // namespace
}  // namespace e2e
