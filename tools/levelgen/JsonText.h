#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace levelgen {

// Pretty JSON with two-space indents that keeps arrays of plain values on one line, so a position reads
// [0.0, 0.5, 1.5] and a document stays short enough to read and diff.
std::string JsonText(const nlohmann::ordered_json& document);

}  // namespace levelgen
