#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/bot/LevelRecord.h"

namespace levels {

// Plays one level once with the bot in a fresh headless game.
struct LevelSimulation {
    std::filesystem::path dataDir;
    std::filesystem::path saveDir;
    // A level not over after this much game time is given up.
    double timeLimit = 900;
    // Whether the bot takes moves back before it presses add-block.
    bool useUndo = false;
    // Frames of 1/30 s play the same game as 1/60 (every wait and tween runs on game time) in half the
    // steps.
    double frameTime = 1.0 / 30.0;

    // The zero-based level of the game's list, with the shared random generator seeded by `seed`. Empty
    // when the main scene does not load or the level runs past the time limit.
    std::optional<bot::LevelRecord> Play(int level, std::uint64_t seed) const;
};

}  // namespace levels
