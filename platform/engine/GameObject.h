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
class GameObject {
public:
    // A new object in the active scene (under `parent` when given).
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Rises whenever any object's activeInHierarchy changes, so per-frame passes over many objects can
    // skip asking each one while it stays.
    static std::uint64_t activationStamp() { return _activationStamp; }
    void SetActive(bool active);
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    HandleId id() const { return _id; }
    ObjectHandle handle() const { return ObjectHandle(_id); }
    Scene& scene() const { return *_scene; }
    bool isMarkedForDestruction() const { return _markedForDestruction; }
    // "Root/Child/Grandchild".
    std::string Path() const;

    template <class T>
    T& AddComponent();
    // Registry and document loader side: adopt a component built elsewhere.
    Component& AddComponent(std::unique_ptr<Component> component, bool hasUpdate, bool hasLateUpdate);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Engine side.
    void OnParentChanged();
    int RootIndex() const;

private:
    friend class Scene;
    GameObject(Scene& scene, std::string name);
    void RefreshActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    // The transform comes first: tweens and the renderer touch it for every object every frame.
    Transform _transform;
    HandleId _id;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    static inline std::uint64_t _activationStamp = 0;
    bool _markedForDestruction = false;
    bool _discarded = false;  // part of a document that failed to build
    bool _dying = false;      // collected by the destruction pass that frees it
    Scene* _scene;
    std::string _name;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T& GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    // A step counts as used when T (or a base between T and Component) overrides it.
    constexpr bool hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    constexpr bool hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    return static_cast<T&>(AddComponent(std::make_unique<T>(), hasUpdate, hasLateUpdate));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components) {
        if (c->_destroyed) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components) {
        if (c->_destroyed) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& c : _components) {
        if (c->_destroyed) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const Transform* child : _transform.children()) {
        child->gameObject().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &_transform; t; t = t->parent()) {
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

// Marks the object (and its children) for destruction at the end of the frame.
void Destroy(GameObject& object);
void Destroy(const ObjectHandle& object);
// Marks one component for destruction at the end of the frame.
void Destroy(Component& component);

}  // namespace engine
