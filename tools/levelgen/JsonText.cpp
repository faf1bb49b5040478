/*
 * Serialises a document by recursion into one growing string. Write picks a layout for each value:
 * members on separate lines, an array on one line, or an array spread over several. Scalars and
 * keys go through the library's own dump, which takes care of quoting and escaping.
 */
#include "tools/levelgen/JsonText.h"

#include <algorithm>

namespace levelgen {
namespace {

using nlohmann::ordered_json;

// Counts the array's own text with its brackets, not the indent or key before it.
constexpr std::size_t kMaxInlineArray = 100;

std::string InlineArray(const ordered_json& value) {
    std::string out = "[";
    for (std::size_t i = 0; i < value.size(); ++i) out += (i > 0 ? ", " : "") + value[i].dump();
    return out + "]";
}

// An array of plain values that fits on a line.
bool FitsOnALine(const ordered_json& value) {
    // An array that holds an object or another array is spread out however short it is.
    return value.is_array() &&
           std::none_of(value.begin(), value.end(),
                        [](const ordered_json& e) { return e.is_structured(); }) &&
           InlineArray(value).size() <= kMaxInlineArray;
}

// The caller has already written the indent and any key, so output starts in mid-line; depth sets
// where the closing bracket goes.
void Write(const ordered_json& value, int depth, std::string& out) {
    const std::string indent(static_cast<std::size_t>(2 * (depth + 1)), ' ');
    const std::string closing(static_cast<std::size_t>(2 * depth), ' ');
    if (value.is_object() && !value.empty()) {
        out += "{\n";
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            if (!first) out += ",\n";
            first = false;
            out += indent + ordered_json(key).dump() + ": ";
            Write(item, depth + 1, out);
        }
        out += "\n" + closing + "}";
    } else if (value.is_array() && !value.empty() && !FitsOnALine(value)) {
        out += "[\n";
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ",\n";
            out += indent;
            Write(value[i], depth + 1, out);
        }
        out += "\n" + closing + "]";
    } else if (value.is_array()) {
        // Empty arrays come here too and print as [].
        out += InlineArray(value);
    } else {
        // Takes scalars and also empty objects, which print as {}.
        out += value.dump();
    }
}

}  // namespace

std::string JsonText(const ordered_json& document) {
    std::string out;
    Write(document, 0, out);
    return out + "\n";
}

}  // namespace levelgen
