/*
 * Clones an object tree in two passes. CopyTree first builds the objects and freshly added
 * components, recording in the CloneContext which new id stands for each source id; Instantiate
 * then copies component fields using that finished map. Awake is held back until both passes are
 * done, so components do not wake with unfilled fields.
 */
#include "platform/engine/Instantiate.h"

#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace engine {
namespace {

struct Pair {
    const Component* source;
    Component* copy;
    const ComponentType* type;
};

GameObject& CopyTree(const GameObject& source, Transform* parent, Scene& scene, CloneContext& ctx, std::vector<Pair>& pairs) {
    GameObject& copy = scene.CreateObject(source.name(), parent);
    const Transform& st = source.transform();
    copy.transform().SetLocalPosition(st.localPosition());
    copy.transform().SetLocalRotation(st.localRotation());
    copy.transform().SetLocalScale(st.localScale());
    copy.SetActive(source.activeSelf());
    ctx.objects[CloneContext::Key(source.id())] = copy.id();
    for (const auto& c : source.components()) {
        const Component& component = *c;
        const ComponentType* type = ComponentRegistry::Get().Find(typeid(component));
        // An unregistered component is logged and skipped, leaving no entry in the context; the
        // rest of the tree is still copied.
        if (!type) {
            Debug::LogError("Instantiate: " + c->TypeName() + " on \"" + source.Path() +
                            "\" is not a registered component and was not copied");
            continue;
        }
        Component& added = type->add(copy);
        added.enabled = c->enabled;
        ctx.components[CloneContext::Key(c->id())] = added.id();
        pairs.push_back({c.get(), &added, type});
    }
    for (const Transform* child : st.children()) CopyTree(child->gameObject(), &copy.transform(), scene, ctx, pairs);
    return copy;
}

}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    Scene& scene = Engine::Current()->activeScene();
    CloneContext ctx;
    std::vector<Pair> pairs;
    scene.SuspendAwake();
    GameObject& root = CopyTree(original, parent, scene, ctx, pairs);
    // This waits for the whole tree because a field may point at something created later, such as
    // a parent's component referring to a child.
    for (const Pair& p : pairs) p.type->copy(*p.copy, *p.source, ctx);
    scene.ResumeAwake();
    scene.AwakeTree(root);
    return root;
}

}  // namespace engine
