/*
 * Keeps each object's cached active state in step with its own flag and its ancestors', and passes
 * registration, activation and destruction on to the owning Scene. SetActive and OnParentChanged
 * both note the old state, refresh the subtree, then report an activation only if this object went
 * from inactive to active.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : _transform(*this), _scene(&scene), _name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current()->activeScene().CreateObject(std::move(name), parent);
}

std::string GameObject::Path() const {
    std::string path = _name;
    // Walks up to the root, prepending each name: "Arm" becomes "Body/Arm", then "Root/Body/Arm".
    for (const Transform* t = _transform.parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component, bool hasUpdate, bool hasLateUpdate) {
    // Taken before the move, which leaves component null.
    Component& ref = *component;
    _components.push_back(std::move(component));
    _scene->Register(*this, ref, hasUpdate, hasLateUpdate);
    return ref;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    const bool wasActive = _activeInHierarchy;
    RefreshActiveInHierarchy();
    if (!wasActive && _activeInHierarchy) _scene->OnActivated(*this);
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = _transform.parent();
    // Reads the parent's cached result, so a parent must be refreshed before its children; the
    // recursion below keeps that order.
    const bool active = _activeSelf && (!parent || parent->gameObject()._activeInHierarchy);
    if (active != _activeInHierarchy) ++_activationStamp;
    _activeInHierarchy = active;
    for (Transform* child : _transform.children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() {
    const bool wasActive = _activeInHierarchy;
    RefreshActiveInHierarchy();
    _scene->OnReparented(*this);
    if (!wasActive && _activeInHierarchy) _scene->OnActivated(*this);
}

int GameObject::RootIndex() const { return _scene->RootIndexOf(*this); }

void Destroy(GameObject& object) { object.scene().MarkForDestruction(object); }

void Destroy(const ObjectHandle& object) {
    // An empty handle is ignored.
    if (GameObject* o = object.Get()) Destroy(*o);
}

void Destroy(Component& component) { component.gameObject().scene().MarkForDestruction(component); }

}  // namespace engine
