#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handles.h"
#include "platform/engine/Transform.h"

namespace engine {

class Scene;

// A named node of the scene tree with a transform and components. Scenes own objects; everything else
// keeps an ObjectHandle.
class SceneObject {
public:
    // A new object in the active scene (under `parent` when given).
    static SceneObject& Create(std::string name = "SceneObject", Transform* parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool enabledSelf() const { return _enabledSelf; }
    bool enabledInHierarchy() const { return _enabledInHierarchy; }
    // Rises whenever any object's enabledInHierarchy changes, so per-frame passes over many objects can
    // skip asking each one while it stays.
    static std::uint64_t activationStamp() { return _activationStamp; }
    void SetEnabled(bool active);
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    PoolId id() const { return _id; }
    ObjectHandle handle() const { return ObjectHandle(_id); }
    Scene& scene() const { return *_scene; }
    bool isMarkedForDestruction() const { return _markedForDestruction; }
    // "Root/Child/Grandchild".
    std::string Path() const;

    template <class T>
    T& AddComponent();
    // Registry and document loader side: adopt a component built elsewhere.
    Component& AddComponent(std::unique_ptr<Component> component, bool hasUpdate, bool hasAfterUpdate);

    template <class T>
    T* Find() const;
    template <class T>
    std::vector<T*> FindAll() const;
    template <class T>
    T* FindInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const;
    template <class T>
    T* FindInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Engine side.
    void OnParentChanged();
    int RootIndex() const;

private:
    friend class Scene;
    SceneObject(Scene& scene, std::string name);
    void RefreshEnabledInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    // The transform comes first: tweens and the renderer touch it for every object every frame.
    Transform _transform;
    PoolId _id;
    bool _enabledSelf = true;
    bool _enabledInHierarchy = true;
    static inline std::uint64_t _activationStamp = 0;
    bool _markedForDestruction = false;
    bool _discarded = false;  // part of a document that failed to build
    bool _dying = false;      // collected by the destruction pass that frees it
    Scene* _scene;
    std::string _name;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T& SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    // A step counts as used when T (or a base between T and Component) overrides it.
    constexpr bool hasUpdate = !std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>;
    constexpr bool hasAfterUpdate = !std::is_same_v<decltype(&T::OnAfterUpdate), void (Component::*)()>;
    return static_cast<T&>(AddComponent(std::make_unique<T>(), hasUpdate, hasAfterUpdate));
}

template <class T>
T* SceneObject::Find() const {
    for (const auto& c : _components) {
        if (c->_destroyed) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::FindAll() const {
    std::vector<T*> out;
    for (const auto& c : _components) {
        if (c->_destroyed) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !_enabledInHierarchy) return;
    for (const auto& c : _components) {
        if (c->_destroyed) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const Transform* child : _transform.children()) {
        child->sceneObject().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::FindInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::FindAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* SceneObject::FindInParent() const {
    for (const Transform* t = &_transform; t; t = t->parent()) {
        if (T* c = t->sceneObject().Find<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::Find() const {
    return _sceneObject->Find<T>();
}

// Marks the object (and its children) for destruction at the end of the frame.
void Destroy(SceneObject& object);
void Destroy(const ObjectHandle& object);
// Marks one component for destruction at the end of the frame.
void Destroy(Component& component);

}  // namespace engine
