/*
 * Holds a process-wide table of numeric limits by type name and checks a document's fields against
 * it. Check finds each limit's field in the JSON, CheckField picks the numbers or the entry count
 * to test, and CheckValue throws through LoadContext::Fail at the first one out of range.
 * ctx.field is updated along the way so that the error names the exact element.
 */
#include "platform/engine/FieldLimits.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A multimap, because one type can have limits on several fields.
std::multimap<std::string, FieldLimit>& Limits() {
    static std::multimap<std::string, FieldLimit> limits;
    return limits;
}

std::string Number(double value) {
    // The bound keeps the cast to long long in range. 1e9 prints as "1000000000", while 0.5 goes
    // through the JSON writer.
    const bool whole = value == std::trunc(value) && std::fabs(value) < 1e15;
    return whole ? std::to_string(static_cast<long long>(value)) : nlohmann::json(value).dump();
}

// `shown` is how the value reads in the error: "1000000000", or "0 entries" for a count.
void CheckValue(const FieldLimit& limit, double value, const std::string& shown, LoadContext& ctx) {
    // Both ends are allowed. NaN fails both comparisons and so is refused.
    if (value >= limit.lowest && value <= limit.highest) return;
    ctx.Fail(shown + " is outside the allowed range " + Number(limit.lowest) + " to " + Number(limit.highest));
}

// One field's value: a number, each number of a list, or (Count) the number of entries of a list.
void CheckField(const FieldLimit& limit, const nlohmann::json& value, const std::string& field,
                LoadContext& ctx) {
    ctx.field = field;
    // size() is the entry count for a list, but 1 for a number or string and 0 for null.
    if (limit.measure == FieldLimit::Measure::Count) {
        CheckValue(limit, static_cast<double>(value.size()), std::to_string(value.size()) + " entries", ctx);
    } else if (value.is_number()) {
        CheckValue(limit, value.get<double>(), value.dump(), ctx);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            const nlohmann::json& element = value[i];
            ctx.field = field + "[" + std::to_string(i) + "]";
            if (element.is_number()) CheckValue(limit, element.get<double>(), element.dump(), ctx);
        }
    }
}

}  // namespace

void FieldLimits::Set(std::vector<FieldLimit> limits) {
    Limits().clear();
    // The pair builds its key before its value, so the type name is copied before the limit is
    // moved from.
    for (FieldLimit& limit : limits) Limits().emplace(limit.type, std::move(limit));
}

bool FieldLimits::Covers(const std::string& type) {
    return Limits().contains(type);
}

void FieldLimits::Check(const std::string& type, const nlohmann::json& fields, LoadContext& ctx) {
    const std::string outer = ctx.field;
    const auto [first, last] = Limits().equal_range(type);
    for (auto it = first; it != last; ++it) {
        const FieldLimit& limit = it->second;
        // "Tiers.Price" splits into name "Tiers" and member "Price", and a bad third entry is
        // reported as "Tiers[2].Price". Without a dot, substr keeps the whole name.
        const std::size_t dot = limit.field.find('.');
        const std::string name = limit.field.substr(0, dot);
        const auto value = fields.find(name);
        // A limit on an absent field is passed over, not reported.
        if (value == fields.end()) continue;
        const std::string field = outer.empty() ? name : outer + "." + name;
        if (dot == std::string::npos) {
            CheckField(limit, *value, field, ctx);
            continue;
        }
        const std::string member = limit.field.substr(dot + 1);
        for (std::size_t i = 0; value->is_array() && i < value->size(); ++i) {
            const nlohmann::json& entry = (*value)[i];
            const auto found = entry.is_object() ? entry.find(member) : entry.end();
            if (found == entry.end()) continue;
            CheckField(limit, *found, field + "[" + std::to_string(i) + "]." + member, ctx);
        }
    }
    // Reached only when all checks pass; after a failure the field keeps the failing place.
    ctx.field = outer;
}

}  // namespace engine
