#pragma once

#include <nlohmann/json.hpp>

#include "game/core/GameData.h"

namespace game {

// The player record as a JSON object whose keys are its fields in record order.
class GameDataJson {
public:
    static nlohmann::ordered_json ToJson(const GameData& data);
    // Absent keys keep the defaults of a new record. Throws std::invalid_argument naming the first key
    // that is unknown or holds a value of the wrong type or range.
    static GameData FromJson(const nlohmann::json& object);
};

}  // namespace game
