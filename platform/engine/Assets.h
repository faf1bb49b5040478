#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/DocumentError.h"
#include "platform/engine/FieldVisitors.h"

namespace engine {

class SceneObject;

// The shipped documents: prefabs (template trees kept in the engine's template store) and data
// documents, each loaded once per engine and shared. Paths are relative to Application::dataPath().
class Assets {
public:
    // The root of the prefab's template tree, or nullptr after logging why it cannot be used.
    static SceneObject* LoadPrefab(const std::string& path);
    template <class T>
    static std::shared_ptr<T> LoadData(const std::string& path);

    // A file inside the data folder; refuses absolute paths and ".." so documents cannot reach out.
    static std::filesystem::path Resolve(const std::string& path);
    // The parsed file; refuses text that is not JSON, nests deeper than kMaxJsonDepth or gives a key twice.
    static nlohmann::json ReadDocument(const std::string& path);
    static constexpr int kMaxJsonDepth = 512;

    // Throwing forms, for references inside another document; `referrers` are the documents being read
    // that lead to this one (LoadContext::documents), so a chain that comes back is refused.
    static SceneObject* LoadPrefabOrThrow(const std::string& path, const std::vector<std::string>& referrers);
    static std::shared_ptr<void> LoadDataOrThrow(const std::string& path, const std::type_info& type,
                                                 std::shared_ptr<void> (*load)(const std::string&, LoadContext&),
                                                 const std::vector<std::string>& referrers);
};

template <class T>
std::shared_ptr<void> FieldTraits<AssetRef<T>>::Load(const std::string& path, LoadContext& ctx) {
    auto asset = std::make_shared<T>();
    ReadFields(*asset, Assets::ReadDocument(path), ctx, {"type"});
    return asset;
}

template <class T>
std::shared_ptr<T> Assets::LoadData(const std::string& path) {
    try {
        return std::static_pointer_cast<T>(LoadDataOrThrow(path, typeid(T), &FieldTraits<AssetRef<T>>::Load, {}));
    } catch (const DocumentError& e) {
        Debug::LogError(e.what());
        return nullptr;
    }
}

}  // namespace engine
