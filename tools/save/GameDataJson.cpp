/*
 * Converts the player record to JSON and back, with strict checks on the way in. ToJson writes
 * every key in a fixed order; FromJson walks the keys it is given and sends each value through a
 * helper for its type, which either converts it or throws through Refuse with the key's name. The
 * key strings in the two functions must stay the same, or a written record could not be read back.
 */
#include "tools/save/GameDataJson.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace game {
namespace {

using Json = nlohmann::json;

// Does not return, so a helper that calls it cannot go on to convert a value it has rejected.
[[noreturn]] void Refuse(const std::string& key, const std::string& expected) {
    throw std::invalid_argument("\"" + key + "\" must be " + expected);
}

std::int32_t ToInt32(const Json& value, const std::string& key) {
    // The type is settled first, so 1.0 is refused although it is whole. The upper bound is
    // compared in the signedness the library stored: 18446744073709551615 reads as -1 when taken
    // as signed, passes the lower bound and is caught only by the unsigned test.
    if (!value.is_number_integer() || value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
        (value.is_number_unsigned() ? value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()
                                    : value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())) {
        Refuse(key, "a 32-bit integer");
    }
    return value.get<std::int32_t>();
}

bool ToBoolean(const Json& value, const std::string& key) {
    if (!value.is_boolean()) {
        Refuse(key, "true or false");
    }
    return value.get<bool>();
}

std::optional<std::string> ToNullableString(const Json& value, const std::string& key) {
    // Null stays distinct from an empty string, which is returned as a string.
    if (value.is_null()) {
        return std::nullopt;
    }
    if (!value.is_string()) {
        Refuse(key, "a string or null");
    }
    return value.get<std::string>();
}

std::vector<std::int32_t> ToInt32List(const Json& value, const std::string& key) {
    if (!value.is_array()) {
        Refuse(key, "an array of 32-bit integers");
    }
    std::vector<std::int32_t> list;
    for (const Json& entry : value) {
        // The size before the push is this entry's index, so a bad third value is reported as
        // key[2].
        list.push_back(ToInt32(entry, key + "[" + std::to_string(list.size()) + "]"));
    }
    return list;
}

engine::StringInt32Map ToUpgrades(const Json& value, const std::string& key) {
    if (!value.is_object()) {
        Refuse(key, "an object of upgrade name to tier");
    }
    engine::StringInt32Map upgrades;
    for (const auto& [name, tier] : value.items()) {
        // An error names the nested entry, as in UpgradeData.name.
        upgrades[name] = ToInt32(tier, key + "." + name);
    }
    return upgrades;
}

}  // namespace

nlohmann::ordered_json GameDataJson::ToJson(const GameData& data) {
    // A missing string becomes JSON null, which FromJson turns back into a missing one. Both
    // branches name the type so that the conditional has a single result type.
    const auto nullable = [](const std::optional<std::string>& text) {
        return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
    };
    // Must start as an object: a default-constructed value is null, so an empty map would be
    // written as null and ToUpgrades would refuse it.
    nlohmann::ordered_json upgrades = nlohmann::ordered_json::object();
    for (const auto& [name, tier] : data.UpgradeData) {
        upgrades[name] = tier;
    }
    // ordered_json keeps insertion order, so the order of these assignments is the order of the
    // output.
    nlohmann::ordered_json json;
    json["highScore"] = data.highScore;
    json["numberOfSessions"] = data.numberOfSessions;
    json["money"] = data.money;
    json["playerName"] = nullable(data.playerName);
    json["adsDisabled"] = data.adsDisabled;
    json["version"] = nullable(data.version);
    json["level"] = data.level;
    json["stage"] = data.stage;
    json["audioMuted"] = data.audioMuted;
    json["hapticMuted"] = data.hapticMuted;
    json["AttemptCount"] = data.AttemptCount;
    json["UpgradeData"] = upgrades;
    json["HasTutorialShown"] = data.HasTutorialShown;
    json["levelStartEventLevels"] = data.levelStartEventLevels;
    json["levelEndEventLevels"] = data.levelEndEventLevels;
    json["levelFailEventLevels"] = data.levelFailEventLevels;
    return json;
}

GameData GameDataJson::FromJson(const Json& object) {
    if (!object.is_object()) {
        throw std::invalid_argument("the input must be one JSON object");
    }
    // Filled locally, so a throw part way through gives the caller no half-read record.
    GameData data;
    // The library keeps the keys of a plain json object sorted, so with two bad keys the one
    // reported is the first in byte order, not in input order: AttemptCount comes before
    // adsDisabled.
    for (const auto& [key, value] : object.items()) {
        if (key == "highScore") {
            data.highScore = ToInt32(value, key);
        } else if (key == "numberOfSessions") {
            data.numberOfSessions = ToInt32(value, key);
        } else if (key == "money") {
            data.money = ToInt32(value, key);
        } else if (key == "playerName") {
            data.playerName = ToNullableString(value, key);
        } else if (key == "adsDisabled") {
            data.adsDisabled = ToBoolean(value, key);
        } else if (key == "version") {
            data.version = ToNullableString(value, key);
        } else if (key == "level") {
            data.level = ToInt32(value, key);
        } else if (key == "stage") {
            data.stage = ToInt32(value, key);
        } else if (key == "audioMuted") {
            data.audioMuted = ToBoolean(value, key);
        } else if (key == "hapticMuted") {
            data.hapticMuted = ToBoolean(value, key);
        } else if (key == "AttemptCount") {
            data.AttemptCount = ToInt32(value, key);
        } else if (key == "UpgradeData") {
            data.UpgradeData = ToUpgrades(value, key);
        } else if (key == "HasTutorialShown") {
            data.HasTutorialShown = ToBoolean(value, key);
        } else if (key == "levelStartEventLevels") {
            data.levelStartEventLevels = ToInt32List(value, key);
        } else if (key == "levelEndEventLevels") {
            data.levelEndEventLevels = ToInt32List(value, key);
        } else if (key == "levelFailEventLevels") {
            data.levelFailEventLevels = ToInt32List(value, key);
        } else {
            // Refusing unknown keys stops a misspelt one, such as "Money", from silently leaving
            // the default in place.
            throw std::invalid_argument("\"" + key + "\" is not a field of the record");
        }
    }
    return data;
}

}  // namespace game
