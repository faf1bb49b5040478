#pragma once

namespace bot {

// One level as the bot played it, from the frame its board appeared to the win or the loss.
struct LevelRecord {
    int level = 0;  // zero-based, as the player record keeps it
    bool won = false;
    int clears = 0;
    int addBlockPresses = 0;
    int moves = 0;
    int undos = 0;
    double gameTime = 0;  // seconds of game time
};

}  // namespace bot
