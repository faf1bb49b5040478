#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/FieldContext.h"

namespace engine {

// The range a number of a document must lie in beyond what its type holds: what a component or data
// document can use without running out of memory or time. The game lists its own; nothing is limited
// until it does.
struct FieldLimit {
    enum class Measure { Value, Count };
    std::string type;   // the class name, "Block"
    // The listed field, "_maxBlockCount"; each element of a list of numbers is checked. "Tiers.Price" is
    // the member Price of each entry of the list of objects Tiers.
    std::string field;
    double lowest;
    double highest;
    Measure measure = Measure::Value;  // Count: the number of entries of a list
};

class FieldLimits {
public:
    static void Set(std::vector<FieldLimit> limits);
    static bool Covers(const std::string& type);
    // Fails naming the field, the value and the range; `fields` as WriteFields gives them.
    static void Check(const std::string& type, const nlohmann::json& fields, LoadContext& ctx);
};

}  // namespace engine
