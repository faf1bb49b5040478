#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Why a document's text was refused, and where: the object path and the field in the loader's words
// ("(document)" and "-" when the fault has no better place).
class JsonTextError : public std::runtime_error {
public:
    JsonTextError(std::string objectPath, std::string field, const std::string& problem)
        : std::runtime_error(problem), objectPath(std::move(objectPath)), field(std::move(field)) {}
    std::string objectPath;
    std::string field;
};

// Parses a document's text. Refuses text that is not JSON (numbers no double holds included), that nests
// deeper than `maxDepth`, or that gives one key twice in an object, which a plain parser would take
// silently, keeping only the last.
nlohmann::json ParseJsonText(std::string_view text, int maxDepth);

}  // namespace engine
