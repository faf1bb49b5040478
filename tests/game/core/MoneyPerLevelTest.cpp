/*
 * Checks two small pieces of game data: the lookup of the money paid for a level, and the sorting
 * of level events into lists by type. The lookup tests use the fixture because they count the
 * error lines it captures; the event test needs only the record itself.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "game/core/GameData.h"
#include "game/core/MoneyPerLevel.h"

namespace game {
namespace {

using MoneyPerLevelTest = CoreFixture;

TEST_F(MoneyPerLevelTest, PastTheEndEveryLevelPaysTheLastEntry) {
    MoneyPerLevel table;
    table.money = {10, 20, 30, 40, 50};
    // Levels are zero-based, so 4 is the last of the five entries, and 5, 6 and 1000000 fall back
    // to its 50.
    const std::pair<int, int> cases[] = {{0, 10}, {3, 40}, {4, 50}, {5, 50}, {6, 50}, {1000000, 50}};
    for (const auto& [level, money] : cases) {
        EXPECT_EQ(table.GetLevelMoney(level), money) << level;
    }
}

TEST_F(MoneyPerLevelTest, EmptyTableOrNegativeLevelIsAnErrorLine) {
    MoneyPerLevel table;
    EXPECT_EQ(table.GetLevelMoney(0), 0);
    table.money = {10};
    EXPECT_EQ(table.GetLevelMoney(-1), 0);
    // One line from the empty table and one from level -1; both calls also return 0.
    EXPECT_EQ(CountLog("No money for level", engine::LogType::Error), 2);
}

TEST(GameData, AddLevelEventFillsTheListOfItsType) {
    GameData data;
    data.AddLevelEvent(3, GameData::EventType::Start);
    data.AddLevelEvent(4, GameData::EventType::End);
    data.AddLevelEvent(5, GameData::EventType::Fail);
    data.AddLevelEvent(6, GameData::EventType::Fail);
    // The value 3, cast to the event type, must be dropped: level 7 appears in none of the lists
    // below.
    data.AddLevelEvent(7, static_cast<GameData::EventType>(3));
    EXPECT_EQ(data.levelStartEventLevels, std::vector<int>{3});
    EXPECT_EQ(data.levelEndEventLevels, std::vector<int>{4});
    EXPECT_EQ(data.levelFailEventLevels, (std::vector<int>{5, 6}));
}

}  // namespace
}  // namespace game
