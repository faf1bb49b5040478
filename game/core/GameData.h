#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/serialization/StringInt32DictionaryRecord.h"

namespace game {

// The player's progress and settings; the game controller owns it and other parts change it in place.
// The fields stand in the order the save file holds them.
class GameData {
public:
    enum class EventType : std::int32_t { Start = 0, End = 1, Fail = 2 };

    std::int32_t highScore = 0;
    std::int32_t numberOfSessions = 0;
    std::int32_t money = 0;
    std::optional<std::string> playerName = "Player 1";
    bool adsDisabled = false;
    std::optional<std::string> version;
    std::int32_t level = 0;
    std::int32_t stage = 0;
    bool audioMuted = false;
    bool hapticMuted = false;
    std::int32_t AttemptCount = 1;
    engine::StringInt32Map UpgradeData;
    bool HasTutorialShown = false;
    std::vector<std::int32_t> levelStartEventLevels;
    std::vector<std::int32_t> levelEndEventLevels;
    std::vector<std::int32_t> levelFailEventLevels;

    void AddLevelEvent(int levelIndex, EventType eventType);

    bool operator==(const GameData&) const = default;
};

}  // namespace game
