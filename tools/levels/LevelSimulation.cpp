/*
 * Plays one level by letting the bot act before each engine frame until it has recorded a finished
 * level or the game time runs out.
 */
#include "tools/levels/LevelSimulation.h"

#include "app/bot/Bot.h"
#include "game/levels/LevelController.h"
#include "tools/levels/GameSession.h"

namespace levels {

std::optional<bot::LevelRecord> LevelSimulation::Play(int level, std::uint64_t seed) const {
    GameSession session({dataDir, saveDir, seed, frameTime});
    if (!session.LoadMainScene()) return std::nullopt;
    game::LevelController* controller = game::LevelController::Instance();
    if (!controller) return std::nullopt;
    // Read before the first frame, when the controller builds the level.
    controller->setCurrentLevelManual = level + 1;
    bot::Bot player(bot::Bot::Pace{}, useUndo);
    while (player.levelsPlayed() == 0 && session.gameTime() < timeLimit) {
        player.BeforeFrame();
        session.Step();
    }
    // Asks for a record instead of comparing the time, so a level that ends in the very frame that
    // crosses the limit still counts.
    if (player.levelsPlayed() == 0) return std::nullopt;
    return player.records().front();
}

}  // namespace levels
