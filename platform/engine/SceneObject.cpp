#include "platform/engine/SceneObject.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name) : _transform(*this), _scene(&scene), _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    return Engine::Current()->activeScene().CreateObject(std::move(name), parent);
}

std::string SceneObject::Path() const {
    std::string path = _name;
    for (const Transform* t = _transform.parent(); t; t = t->parent()) path = t->sceneObject().name() + "/" + path;
    return path;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component, bool hasUpdate, bool hasAfterUpdate) {
    Component& ref = *component;
    _components.push_back(std::move(component));
    _scene->Register(*this, ref, hasUpdate, hasAfterUpdate);
    return ref;
}

void SceneObject::SetEnabled(bool active) {
    if (_enabledSelf == active) return;
    _enabledSelf = active;
    const bool wasActive = _enabledInHierarchy;
    RefreshEnabledInHierarchy();
    if (!wasActive && _enabledInHierarchy) _scene->OnActivated(*this);
}

void SceneObject::RefreshEnabledInHierarchy() {
    const Transform* parent = _transform.parent();
    const bool active = _enabledSelf && (!parent || parent->sceneObject()._enabledInHierarchy);
    if (active != _enabledInHierarchy) ++_activationStamp;
    _enabledInHierarchy = active;
    for (Transform* child : _transform.children()) child->sceneObject().RefreshEnabledInHierarchy();
}

void SceneObject::OnParentChanged() {
    const bool wasActive = _enabledInHierarchy;
    RefreshEnabledInHierarchy();
    _scene->OnReparented(*this);
    if (!wasActive && _enabledInHierarchy) _scene->OnActivated(*this);
}

int SceneObject::RootIndex() const { return _scene->RootIndexOf(*this); }

void Destroy(SceneObject& object) { object.scene().MarkForDestruction(object); }

void Destroy(const ObjectHandle& object) {
    if (SceneObject* o = object.Get()) Destroy(*o);
}

void Destroy(Component& component) { component.sceneObject().scene().MarkForDestruction(component); }

}  // namespace engine
