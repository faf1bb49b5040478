/*
 * Copies a tree in two passes. The first creates the objects and components and records which copy
 * belongs to which original; the second copies the fields once that table is complete, so a
 * reference to something later in the tree can be remapped too. OnCreate is held back over both
 * passes, so the hooks find their fields filled.
 */
#include "platform/engine/Clone.h"

#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace engine {
namespace {

// Work the first pass leaves for the second: a component, its copy and the registry entry that can
// copy its fields.
struct Pair {
    const Component* source;
    Component* copy;
    const ComponentType* type;
};

SceneObject& CopyTree(const SceneObject& source, Transform* parent, Scene& scene, CloneContext& ctx, std::vector<Pair>& pairs) {
    SceneObject& copy = scene.CreateObject(source.name(), parent);
    const Transform& st = source.transform();
    copy.transform().SetLocalPosition(st.localPosition());
    copy.transform().SetLocalRotation(st.localRotation());
    copy.transform().SetLocalScale(st.localScale());
    copy.SetEnabled(source.enabledSelf());
    ctx.objects[CloneContext::Key(source.id())] = copy.id();
    for (const auto& c : source.components()) {
        const Component& component = *c;
        // On a reference to a polymorphic object, typeid gives the derived type, which is what the
        // registry is searched for.
        const ComponentType* type = ComponentRegistry::Get().Find(typeid(component));
        if (!type) {
            Debug::LogError("Clone: " + c->TypeName() + " on \"" + source.Path() +
                            "\" is not a registered component and was not copied");
            continue;
        }
        Component& added = type->add(copy);
        added.enabled = c->enabled;
        ctx.components[CloneContext::Key(c->id())] = added.id();
        pairs.push_back({c.get(), &added, type});
    }
    // The copy already exists here, so it can serve as the parent of its children's copies.
    for (const Transform* child : st.children()) CopyTree(child->sceneObject(), &copy.transform(), scene, ctx, pairs);
    return copy;
}

}  // namespace

SceneObject& Clone(const SceneObject& original, Transform* parent) {
    Scene& scene = Engine::Current()->activeScene();
    CloneContext ctx;
    std::vector<Pair> pairs;
    scene.SuspendOnCreate();
    SceneObject& root = CopyTree(original, parent, scene, ctx, pairs);
    for (const Pair& p : pairs) p.type->copy(*p.copy, *p.source, ctx);
    scene.ResumeOnCreate();
    scene.RunOnCreateTree(root);
    return root;
}

}  // namespace engine
