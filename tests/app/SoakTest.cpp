#include <gtest/gtest.h>

#include <map>
#include <string>

#include "EngineFixture.h"
#include "app/bot/Bot.h"
#include "app/voxelsort/StateDump.h"
#include "game/levels/LevelController.h"
#include "game/puzzle/SlotController.h"
#include "game/ui/UIController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "tools/levels/GameSession.h"

namespace {

constexpr int kLevels = 100;
// A restart leaves a wait or two of the lost level's end running for a moment; anything that outlives its
// level adds up far past this over a hundred levels.
constexpr int kSlack = 4;
constexpr int kRestartsInARow = 2 * kSlack;

// The bot plays a hundred levels headless, and restarts some; at each level's start the dump's engine
// counts must be where they were the first time that same level started (levels differ in size, so each is its own baseline).
class SoakTest : public testing_support::EngineFixture {
protected:
    SoakTest() {
        levels::GameSession::RegisterComponents();
        engine::SceneManager::Get().SetBuildList(levels::GameSession::BuildList());
    }

    static void Restart() {
        engine::Button* button = game::UIController::Instance()->restartButton.Get();
        ASSERT_TRUE(button);
        button->onClick.Raise();
    }

    static game::SlotController* Board() {
        engine::SceneObject* level = game::LevelController::Instance()->CurrentLevelObject();
        return level ? level->FindInChildren<game::SlotController>() : nullptr;
    }
};

TEST_F(SoakTest, EngineCountsAtEachLevelStartStayWhereThatLevelFirstHadThem) {
    ASSERT_TRUE(engine::SceneManager::Get().LoadScene(levels::GameSession::kMainScene));
    voxelsort::StateDump dump;
    bot::Bot player;
    std::map<std::string, nlohmann::json> firstStart;
    engine::ComponentHandle<game::SlotController> board;
    int starts = 0;
    int compared = 0;
    int restarts = 0;
    int restartsInARow = 0;
    while (player.levelsPlayed() < kLevels && engine->clock().now() < 36000) {
        player.BeforeFrame();
        Step();
        if (Board() == board.Get()) continue;
        board = Board();
        if (!board) continue;
        // The frame after the old level's destruction and the new board's deal.
        Step(2);
        const std::string level = game::LevelController::Instance()->CurrentLevelObject()->name();
        const nlohmann::json counts = dump.Take()["engine"];
        ++starts;
        const auto [first, isFirst] = firstStart.emplace(level, counts);
        // Now and then a level is retried through the HUD's restart button, several times in a row: a
        // leak per restart shows before a win's camera blend could sweep it away.
        if (starts % 20 == 1) restartsInARow = kRestartsInARow;
        if (restartsInARow > 0) {
            --restartsInARow;
            ++restarts;
            Restart();
        }
        if (isFirst) continue;
        ++compared;
        for (const auto& [key, value] : counts.items()) {
            EXPECT_LE(value.get<int>(), first->second[key].get<int>() + kSlack)
                << key << " at start " << starts << " (" << level << ")";
        }
    }
    ASSERT_GE(player.levelsPlayed(), kLevels);
    EXPECT_GE(compared, 10) << "enough levels came round again to compare";
    EXPECT_GE(restarts, 4 * kRestartsInARow);
}

}  // namespace
