#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class SceneObject;
class Scene;
class Transform;

// Builds object trees from scene and prefab documents.
//   node:  {"name", "enabled", "position", "rotation" (Euler degrees), "scale",
//           "components": [{"type": "Name", "enabled": bool, <fields>...}], "children": [node...]}
//   scene: {"name": "...", "objects": [node...]}      prefab: a single node
// {"include": "file", ...} builds another document's node in place (keys beside it override its own).
// References inside a document are paths of names from a top-level object ("HUD/Money/Text");
// {"prefab": "file"} refers to another document. The whole tree is built and its references resolved
// before any OnCreate runs; a document with any fault builds nothing.
class SceneDocument {
public:
    // Throws DocumentError naming the file, the object path and the field. `referrers` are the documents
    // being read that lead to this one.
    static std::vector<SceneObject*> Build(const nlohmann::json& nodes, const std::string& file, Scene& scene,
                                          Transform* parent, const std::vector<std::string>& referrers);
    // Objects nest at most this deep in one document, includes counted.
    static constexpr int kMaxNesting = 64;
    // Throws DocumentError unless `document` has the shape of a scene: "objects", and a "name" that is text.
    static void CheckShape(const nlohmann::json& document, const std::string& file);
    // Builds a scene document's objects into `scene`; throws DocumentError as Build does.
    static std::vector<SceneObject*> BuildScene(Scene& scene, const nlohmann::json& document,
                                                const std::string& file);
    // Loads a scene document into the active scene. Logs the error and builds nothing on a fault.
    static bool LoadInto(Scene& scene, const nlohmann::json& document, const std::string& file);
};

}  // namespace engine
