#include "platform/engine/SceneDocument.h"

#include <set>

#include "platform/engine/Assets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DocumentError.h"
#include "platform/engine/Scene.h"

namespace engine {
namespace {

struct Builder {
    Scene& scene;
    LoadContext& ctx;
    std::vector<SceneObject*> tops;

    void Node(const nlohmann::json& given, Transform* parent, const std::string& parentPath, int depth) {
        ctx.field.clear();
        ctx.objectPath = parentPath.empty() ? "(unnamed)" : parentPath + "/(unnamed)";
        if (!given.is_object()) ctx.Fail("expected an object node");
        if (depth >= SceneDocument::kMaxNesting)
            ctx.Fail("objects nest more than " + std::to_string(SceneDocument::kMaxNesting) + " deep");
        const std::size_t outerDocuments = ctx.documents.size();
        const std::string outerFile = ctx.file;
        nlohmann::json merged;
        const bool included = given.contains("include");
        const nlohmann::json& node = included ? (merged = Included(given)) : given;
        // A fault further down names the included document, where its values are written.
        if (included) ctx.file = ctx.documents.back();
        std::string name = "SceneObject";
        if (auto it = node.find("name"); it != node.end()) {
            if (!it->is_string()) {
                ctx.field = "name";
                ctx.Fail("expected a string");
            }
            name = it->get<std::string>();
        }
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        ctx.objectPath = path;
        for (const auto& [key, value] : node.items()) {
            static const std::set<std::string> kKeys = {"name", "enabled", "position", "rotation", "scale", "components", "children", "include"};
            if (!kKeys.contains(key)) {
                ctx.field = key;
                ctx.Fail("unknown key");
            }
        }
        SceneObject& object = scene.CreateObject(name, parent);
        if (!parent) tops.push_back(&object);
        Transform& t = object.transform();
        const auto placement = [&](const char* key, void (Transform::*set)(const Vector3&)) {
            if (!node.contains(key)) return;
            ctx.field = key;
            Vector3 v;
            FieldTraits<Vector3>::Read(node[key], v, ctx);
            (t.*set)(v);
        };
        placement("position", &Transform::SetLocalPosition);
        placement("rotation", &Transform::SetLocalEulerAngles);
        placement("scale", &Transform::SetLocalScale);
        if (node.contains("enabled")) {
            ctx.field = "enabled";
            bool enabled = true;
            FieldTraits<bool>::Read(node["enabled"], enabled, ctx);
            object.SetEnabled(enabled);
        }
        if (auto it = node.find("components"); it != node.end()) {
            if (!it->is_array()) {
                ctx.field = "components";
                ctx.Fail("expected an array");
            }
            for (std::size_t i = 0; i < it->size(); ++i) Component(object, (*it)[i], i);
        }
        if (auto it = node.find("children"); it != node.end()) {
            ctx.field = "children";
            if (!it->is_array()) ctx.Fail("expected an array");
            for (const auto& child : *it) Node(child, &t, path, depth + 1);
        }
        // The included documents stay open while the node's children are built, so one that includes
        // itself further down is caught.
        ctx.documents.resize(outerDocuments);
        ctx.file = outerFile;
    }

    // {"include": "file", ...}: the node of another document built in place, so a scene can be put
    // together from parts; keys beside "include" override the included node's. Each included file joins
    // ctx.documents for the caller to close.
    nlohmann::json Included(const nlohmann::json& node) {
        const nlohmann::json& name = node["include"];
        ctx.field = "include";
        if (!name.is_string()) ctx.Fail("expected the file of a node document");
        const std::string file = name.get<std::string>();
        ctx.CheckCanOpen(file);
        nlohmann::json included;
        try {
            included = Assets::ReadDocument(file);
        } catch (const DocumentError& e) {
            ctx.Fail(std::string("in the included document: ") + e.what());
        }
        if (!included.is_object()) ctx.Fail("an included document is one node");
        ctx.documents.push_back(file);
        if (included.contains("include")) included = Included(included);
        for (const auto& [key, value] : node.items()) {
            if (key != "include") included[key] = value;
        }
        ctx.field.clear();
        return included;
    }

    void Component(SceneObject& object, const nlohmann::json& componentNode, std::size_t index) {
        ctx.objectPath = object.Path();
        ctx.field = "components[" + std::to_string(index) + "]";
        if (!componentNode.is_object() || !componentNode.contains("type") || !componentNode["type"].is_string())
            ctx.Fail("expected {\"type\": name, ...}");
        const std::string typeName = componentNode["type"].get<std::string>();
        const ComponentType* type = ComponentRegistry::Get().Find(typeName);
        if (!type) ctx.Fail("unknown component type \"" + typeName + "\"");
        engine::Component& c = type->add(object);
        if (auto it = componentNode.find("enabled"); it != componentNode.end()) {
            ctx.field = typeName + ".enabled";
            FieldTraits<bool>::Read(*it, c.enabled, ctx);
        }
        ctx.field = typeName;
        type->read(c, componentNode, ctx);
        ctx.field.clear();
    }
};

SceneObject* FindInTops(const std::vector<SceneObject*>& tops, const std::string& path) {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (SceneObject* top : tops) {
        if (top->name() != head) continue;
        if (slash == std::string::npos) return top;
        if (Transform* t = top->transform().Find(path.substr(slash + 1))) return &t->sceneObject();
    }
    return nullptr;
}

}  // namespace

std::vector<SceneObject*> SceneDocument::Build(const nlohmann::json& nodes, const std::string& file, Scene& scene,
                                              Transform* parent, const std::vector<std::string>& referrers) {
    LoadContext ctx;
    ctx.file = file;
    ctx.documents = referrers;
    ctx.documents.push_back(file);
    Builder builder{scene, ctx, {}};
    ctx.findObject = [&builder](const std::string& path) { return FindInTops(builder.tops, path); };
    scene.SuspendOnCreate();
    try {
        try {
            if (!nodes.is_array()) ctx.Fail("expected a list of objects");
            for (const auto& node : nodes) builder.Node(node, parent, "", 0);
            // Resolving may find more to resolve (nothing does today); run until the list is empty.
            for (std::size_t i = 0; i < ctx.pendingReferences.size(); ++i) ctx.pendingReferences[i]();
        } catch (const nlohmann::json::exception& e) {
            // A shape the reader did not foresee still ends as one error that says where.
            ctx.Fail(e.what());
        }
    } catch (...) {
        for (SceneObject* top : builder.tops) scene.DiscardTree(*top);
        scene.ResumeOnCreate();
        throw;
    }
    scene.ResumeOnCreate();
    for (SceneObject* top : builder.tops) scene.RunOnCreateTree(*top);
    return builder.tops;
}

void SceneDocument::CheckShape(const nlohmann::json& document, const std::string& file) {
    LoadContext where;
    where.file = file;
    where.objectPath = "(document)";
    if (!document.is_object() || !document.contains("objects")) {
        where.field = "objects";
        where.Fail("a scene document is {\"name\": ..., \"objects\": [...]}");
    }
    if (const auto name = document.find("name"); name != document.end() && !name->is_string()) {
        where.field = "name";
        where.Fail("expected a string");
    }
}

std::vector<SceneObject*> SceneDocument::BuildScene(Scene& scene, const nlohmann::json& document,
                                                   const std::string& file) {
    CheckShape(document, file);
    return Build(document["objects"], file, scene, nullptr, {});
}

bool SceneDocument::LoadInto(Scene& scene, const nlohmann::json& document, const std::string& file) {
    try {
        BuildScene(scene, document, file);
        return true;
    } catch (const DocumentError& e) {
        Debug::LogError(e.what());
        return false;
    }
}

}  // namespace engine
