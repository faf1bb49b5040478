#include "platform/engine/JsonText.h"

#include <optional>
#include <unordered_set>
#include <variant>
#include <vector>

namespace engine {
namespace {

using Step = std::variant<std::string, std::size_t>;

// Follows the parse through its events and notes the first key that an object gives twice, as the steps
// (keys and array indices) from the root to it.
class DuplicateKeyWatch {
public:
    explicit DuplicateKeyWatch(int maxDepth) : _maxDepth(maxDepth) {}

    bool Hear(int depth, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (depth > _maxDepth)
            throw JsonTextError("(document)", "-", "nests deeper than " + std::to_string(_maxDepth) + " levels");
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                _open.push_back({StepIntoNext(), event == Event::array_start});
                break;
            case Event::object_end:
            case Event::array_end:
                _open.pop_back();
                break;
            case Event::key: {
                Container& object = _open.back();
                object.lastKey = parsed.get<std::string>();
                if (!object.keys.insert(object.lastKey).second && !_duplicate) {
                    _duplicate.emplace();
                    for (std::size_t i = 1; i < _open.size(); ++i) _duplicate->push_back(_open[i].step);
                    _duplicate->push_back(object.lastKey);
                }
                break;
            }
            case Event::value:
                StepIntoNext();
                break;
        }
        return true;
    }

    const std::optional<std::vector<Step>>& duplicate() const { return _duplicate; }

private:
    struct Container {
        Step step;
        bool isArray = false;
        std::size_t nextIndex = 0;
        std::string lastKey;
        std::unordered_set<std::string> keys;
    };

    // The step from the innermost open container to the value that begins now.
    Step StepIntoNext() {
        if (_open.empty()) return std::size_t{0};
        Container& parent = _open.back();
        if (parent.isArray) return parent.nextIndex++;
        return parent.lastKey;
    }

    int _maxDepth;
    std::vector<Container> _open;
    std::optional<std::vector<Step>> _duplicate;
};

std::string NodeName(const nlohmann::json& node) {
    const auto name = node.find("name");
    return name != node.end() && name->is_string() ? name->get<std::string>() : "SceneObject";
}

// Names the place of `steps` in the loader's words: the path of object names through "objects" and
// "children", and the field from there ("Type.field" inside a component). The document keeps the last of
// two values of one key, so a walk that cannot go on stops where it is.
JsonTextError AtDuplicate(const nlohmann::json& document, const std::vector<Step>& steps) {
    std::string objectPath;
    std::string field;
    const auto addName = [&](const nlohmann::json& node) {
        objectPath += (objectPath.empty() ? "" : "/") + NodeName(node);
        field.clear();
    };
    const auto addField = [&](const std::string& part, bool index) {
        field += (field.empty() || index ? "" : ".") + part;
    };
    const nlohmann::json* at = &document;
    // A prefab is one node; a scene holds nodes under "objects"; a data document or a record is no node.
    const bool rootIsNode = document.is_object() && !document.contains("objects") && !document.contains("type") &&
                            (document.contains("name") || document.contains("components") ||
                             document.contains("children"));
    if (rootIsNode) addName(document);
    bool atNode = rootIsNode;
    std::string list;  // "nodes" or "components" while the walk stands on such a list
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const Step& step = steps[i];
        if (const auto* key = std::get_if<std::string>(&step)) {
            if (!at->is_object() || !at->contains(*key)) break;
            at = &(*at)[*key];
            const bool sceneRoot = i == 0 && document.contains("objects");
            if ((atNode && *key == "children") || (sceneRoot && *key == "objects")) {
                list = "nodes";
            } else if (atNode && *key == "components") {
                list = "components";
            } else {
                addField(*key, false);
                list.clear();
            }
            atNode = false;
            continue;
        }
        const std::size_t index = std::get<std::size_t>(step);
        if (!at->is_array() || index >= at->size()) break;
        at = &(*at)[index];
        if (list == "nodes") {
            addName(*at);
            atNode = true;
        } else if (list == "components" && at->is_object() && at->contains("type") && (*at)["type"].is_string()) {
            field = (*at)["type"].get<std::string>();
        } else {
            addField((list.empty() ? "" : list) + "[" + std::to_string(index) + "]", true);
        }
        list.clear();
    }
    addField(std::get<std::string>(steps.back()), false);
    return JsonTextError(objectPath.empty() ? "(document)" : objectPath, field, "duplicate key");
}

}  // namespace

nlohmann::json ParseJsonText(std::string_view text, int maxDepth) {
    DuplicateKeyWatch watch(maxDepth);
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(
            text, [&watch](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
                return watch.Hear(depth, event, parsed);
            });
    } catch (const nlohmann::json::exception& e) {
        throw JsonTextError("(document)", "-", std::string("not JSON: ") + e.what());
    }
    if (watch.duplicate()) throw AtDuplicate(document, *watch.duplicate());
    return document;
}

}  // namespace engine
