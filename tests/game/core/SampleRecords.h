/*
 * Builds named records for tests that write a record and read it back; the name serves as the
 * failure message. The list runs from an untouched default through a typical record to one with
 * boundary values and one with long content.
 */
#pragma once

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameData.h"

namespace game {

// Records that between them set every field to something other than its default.
inline std::vector<std::pair<std::string, GameData>> SampleRecords() {
    std::vector<std::pair<std::string, GameData>> records;
    records.emplace_back("new record", GameData{});

    GameData typical;
    typical.money = 120;
    typical.version = "1.0.0";
    typical.level = 41;
    typical.UpgradeData["Speed"] = 2;
    records.emplace_back("typical", typical);

    GameData extremes;
    extremes.highScore = INT_MAX;
    extremes.numberOfSessions = INT_MIN;
    extremes.money = -1;
    // Mixes UTF-8 characters of two, three and four bytes with quotes and a backslash.
    extremes.playerName = "J\xC3\xB6ran \xF0\x9F\x8E\xB2 \xE6\x97\xA5\xE6\x9C\xAC \"quoted\" back\\slash";
    extremes.adsDisabled = true;
    // An empty version is not the same as a missing one, which is what the default record has.
    extremes.version = "";
    extremes.level = 1000000;
    extremes.stage = 7;
    extremes.audioMuted = true;
    extremes.hapticMuted = true;
    extremes.AttemptCount = 0;
    // Covers an empty key, a non-ASCII key, and zero, negative and largest values.
    extremes.UpgradeData = {{"Income", 0}, {"Speed", 2}, {"Stack \xE2\x98\x85", -3}, {"", INT_MAX}};
    extremes.HasTutorialShown = true;
    extremes.levelStartEventLevels = {0, 1, 2, INT_MIN};
    extremes.levelEndEventLevels = {5};
    records.emplace_back("extremes", extremes);

    GameData large;
    large.playerName = std::nullopt;
    // 300 bytes are more than the 127 that fit a one-byte length prefix in the format, so the
    // length itself takes two bytes.
    large.version = std::string(300, 'v');
    for (int i = 0; i < 40; ++i) {
        large.UpgradeData["Upgrade " + std::to_string(i)] = i;
    }
    for (int i = 0; i < 500; ++i) {
        large.levelStartEventLevels.push_back(i);
        large.levelEndEventLevels.push_back(i * 2);
        large.levelFailEventLevels.push_back(-i);
    }
    records.emplace_back("large", large);
    return records;
}

}  // namespace game
