/*
 * Loads prefabs and data documents by path and caches the results in a per-engine service, so
 * later requests share them. A file passes the path check in Resolve and then the JSON parser.
 * Failures travel up as DocumentError to LoadPrefab and LoadData, which log them and return
 * nullptr. A load that throws leaves no cache entry, so the next request tries again.
 */
#include "platform/engine/Assets.h"

#include <fstream>
#include <sstream>

#include "platform/engine/Application.h"
#include "platform/engine/DocumentError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/SceneDocument.h"

namespace engine {
namespace {

// Per-engine caches: templates live in the engine's template store and die with it.
class AssetCache : public EngineService {
public:
    // Ids instead of pointers, so a template that no longer resolves is noticed at lookup and
    // built again.
    std::map<std::string, PoolId> prefabs;
    // The pointers are type-erased, so the type is part of the key: one path read as two types
    // gives two entries, and the cast back in LoadData matches what was stored.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> data;
};

}  // namespace

std::filesystem::path Assets::Resolve(const std::string& path) {
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute()) throw DocumentError(path + ": not a file inside the data folder");
    // Compared part by part, so a/../b is refused although it stays inside the folder, while a
    // file named a..b passes.
    for (const auto& part : relative) {
        if (part == "..") throw DocumentError(path + ": not a file inside the data folder");
    }
    return Application::dataPath() / relative;
}

nlohmann::json Assets::ReadDocument(const std::string& path) {
    const auto full = Resolve(path);
    std::ifstream in(full, std::ios::binary);
    if (!in) throw DocumentError(path + ": object \"(document)\", field \"-\": cannot open " + full.string());
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
        return ParseJsonText(buffer.str(), kMaxJsonDepth);
    } catch (const JsonTextError& e) {
        throw DocumentError(path + ": object \"" + e.objectPath + "\", field \"" + e.field + "\": " + e.what());
    }
}

SceneObject* Assets::LoadPrefabOrThrow(const std::string& path, const std::vector<std::string>& referrers) {
    Engine& engine = *Engine::Current();
    auto& cache = engine.Service<AssetCache>();
    if (auto it = cache.prefabs.find(path); it != cache.prefabs.end()) {
        if (SceneObject* root = ResolveObject(it->second)) return root;
    }
    const nlohmann::json document = ReadDocument(path);
    // The builder takes an array of objects, so the prefab's one root object is wrapped in one.
    // The tree goes into the template store, not the active scene.
    const auto built = SceneDocument::Build(nlohmann::json::array({document}), path, engine.templateStore(), nullptr, referrers);
    cache.prefabs[path] = built.front()->id();
    return built.front();
}

SceneObject* Assets::LoadPrefab(const std::string& path) {
    try {
        return LoadPrefabOrThrow(path, {});
    } catch (const DocumentError& e) {
        Debug::LogError(e.what());
        return nullptr;
    }
}

std::shared_ptr<void> Assets::LoadDataOrThrow(const std::string& path, const std::type_info& type,
                                              std::shared_ptr<void> (*load)(const std::string&, LoadContext&),
                                              const std::vector<std::string>& referrers) {
    auto& cache = Engine::Current()->Service<AssetCache>();
    const auto key = std::make_pair(path, std::type_index(type));
    if (auto it = cache.data.find(key); it != cache.data.end()) return it->second;
    LoadContext ctx;
    ctx.file = path;
    ctx.objectPath = "(document)";
    ctx.documents = referrers;
    ctx.documents.push_back(path);
    ctx.findObject = [](const std::string&) -> SceneObject* { return nullptr; };
    std::shared_ptr<void> asset;
    try {
        asset = load(path, ctx);
        // The size is read again on each turn, so references added by one that is running are run
        // too.
        for (std::size_t i = 0; i < ctx.pendingReferences.size(); ++i) ctx.pendingReferences[i]();
    } catch (const nlohmann::json::exception& e) {
        ctx.Fail(e.what());
    }
    cache.data[key] = asset;
    return asset;
}

}  // namespace engine
