#include "platform/engine/Scene.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, bool runsLifecycle)
    : _name(std::move(name)), _buildIndex(buildIndex), _runsLifecycle(runsLifecycle) {}

Scene::~Scene() { DestroyAll(); }

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& ref = *object;
    ref._id = Engine::Current()->objectTable().Add(&ref);
    _objects.push_back(std::move(object));
    _roots.push_back(&ref);
    if (parent) ref.transform().SetParent(parent, false);
    return ref;
}

void Scene::Register(GameObject& object, Component& c, bool hasUpdate, bool hasLateUpdate) {
    c._gameObject = &object;
    c._id = Engine::Current()->componentTable().Add(&c);
    c._creationOrder = _nextCreationOrder++;
    c._hasUpdate = hasUpdate;
    c._hasLateUpdate = hasLateUpdate;
    _components.push_back(&c);
    if (!_runsLifecycle) return;
    if (hasUpdate) _updaters.push_back(&c);
    if (hasLateUpdate) _lateUpdaters.push_back(&c);
    _pendingStart.push_back(&c);
    if (_awakeSuspended == 0 && object.activeInHierarchy()) Awaken(c);
}

void Scene::Awaken(Component& c) {
    if (c._awoken || c._destroyed) return;
    c._awoken = true;
    c.Awake();
}

void Scene::CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectTree(child->gameObject(), out);
}

void Scene::AwakeTree(GameObject& root) {
    if (!_runsLifecycle || _awakeSuspended > 0) return;
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    // Components added during an Awake are woken by their own AddComponent; iterate by index.
    for (GameObject* o : tree) {
        if (!o->activeInHierarchy() || o->isMarkedForDestruction()) continue;
        for (std::size_t i = 0; i < o->_components.size(); ++i) Awaken(*o->_components[i]);
    }
}

void Scene::OnActivated(GameObject& object) { AwakeTree(object); }

void Scene::OnReparented(GameObject& object) {
    const bool isRoot = object.transform().parent() == nullptr;
    // From the back: an object created under a parent was pushed last a moment ago.
    const auto found = std::find(_roots.rbegin(), _roots.rend(), &object);
    if (isRoot && found == _roots.rend()) _roots.push_back(&object);
    if (!isRoot && found != _roots.rend()) _roots.erase(std::next(found).base());
    // Taken out of a tree marked for destruction: it was marked with the tree, so it goes with it.
    const Transform* parent = object.transform().parent();
    if (object._markedForDestruction && (!parent || !parent->gameObject()._markedForDestruction))
        _markedObjects.push_back(object._id);
}

std::size_t Scene::objectCount() const {
    return static_cast<std::size_t>(
        std::count_if(_objects.begin(), _objects.end(), [](const auto& o) { return !o->_discarded; }));
}

int Scene::RootIndexOf(const GameObject& object) const {
    const auto it = std::find(_roots.begin(), _roots.end(), &object);
    return it == _roots.end() ? -1 : static_cast<int>(it - _roots.begin());
}

void Scene::RunStart() {
    // Components created during this pass start next frame.
    const std::size_t count = _pendingStart.size();
    std::vector<Component*> waiting;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _pendingStart[i];
        if (c->_destroyed) continue;
        if (!c->_awoken || !c->isActiveAndEnabled()) {
            waiting.push_back(c);
            continue;
        }
        c->_started = true;
        c->Start();
    }
    waiting.insert(waiting.end(), _pendingStart.begin() + static_cast<std::ptrdiff_t>(count), _pendingStart.end());
    _pendingStart = std::move(waiting);
}

void Scene::RunUpdate() {
    const std::size_t count = _updaters.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _updaters[i];
        if (c->_started && !c->_destroyed && c->enabled && c->_gameObject->_activeInHierarchy) c->Update();
    }
}

void Scene::RunLateUpdate() {
    const std::size_t count = _lateUpdaters.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _lateUpdaters[i];
        if (c->_started && !c->_destroyed && c->enabled && c->_gameObject->_activeInHierarchy) c->LateUpdate();
    }
}

void Scene::BroadcastApplicationPause(bool paused) {
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c->_awoken && !c->_destroyed) c->OnApplicationPause(paused);
    }
}

void Scene::BroadcastApplicationQuit() {
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c->_awoken && !c->_destroyed) c->OnApplicationQuit();
    }
}

void Scene::MarkForDestruction(GameObject& object) {
    if (object._markedForDestruction) return;
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* o : tree) o->_markedForDestruction = true;
    _markedObjects.push_back(object._id);
}

void Scene::MarkForDestruction(Component& component) {
    if (!component._destroyed) _markedComponents.push_back(component._id);
}

std::vector<GameObject*> Scene::CollectMarkedObjects() {
    std::vector<HandleId> marked;
    marked.swap(_markedObjects);
    std::vector<GameObject*> dying;
    for (HandleId id : marked) {
        GameObject* root = ResolveObject(id);
        // Gone already, or inside a marked tree whose own entry collects it.
        if (!root || &root->scene() != this || root->_dying) continue;
        const Transform* parent = root->transform().parent();
        if (parent && parent->gameObject()._markedForDestruction) continue;
        const std::size_t first = dying.size();
        CollectTree(*root, dying);
        for (std::size_t i = first; i < dying.size(); ++i) dying[i]->_dying = true;
    }
    return dying;
}

std::vector<Component*> Scene::CollectMarkedComponents() {
    std::vector<HandleId> marked;
    marked.swap(_markedComponents);
    std::vector<Component*> loose;
    for (HandleId id : marked) {
        Component* c = ResolveComponent(id);
        if (!c || c->_destroyed || c->_gameObject->_dying) continue;
        if (std::find(loose.begin(), loose.end(), c) == loose.end()) loose.push_back(c);
    }
    return loose;
}

void Scene::DestroyMarked() {
    if (_markedObjects.empty() && _markedComponents.empty()) return;
    Engine& engine = *Engine::Current();
    // OnDestroy may mark more objects; those go in the next pass, until nothing is left.
    while (!_markedObjects.empty() || !_markedComponents.empty()) {
        const std::vector<GameObject*> dyingObjects = CollectMarkedObjects();
        const std::vector<Component*> loose = CollectMarkedComponents();
        std::vector<Component*> dying = loose;
        for (GameObject* o : dyingObjects) {
            for (auto& c : o->_components) dying.push_back(c.get());
        }
        for (Component* c : dying) {
            // A discarded document's components were never woken and are already dead.
            if (!c->_destroyed) {
                c->_destroyed = true;
                if (c->_awoken) c->OnDestroy();
            }
            engine.scheduler().StopOwner(c->_id);
            engine.scheduler().CancelInvoke(c->_id, nullptr);
            engine.componentTable().Remove(c->_id);
        }
        for (GameObject* o : dyingObjects) engine.objectTable().Remove(o->_id);
        Free(dyingObjects, loose);
    }
}

void Scene::Free(const std::vector<GameObject*>& objects, const std::vector<Component*>& loose) {
    // Exactly what this pass collected is freed; objects marked meanwhile wait for their own pass. Dead
    // components leave the per-frame lists now, a discarded document's with them.
    auto isDead = [](const Component* c) { return c->_destroyed; };
    std::erase_if(_components, isDead);
    std::erase_if(_updaters, isDead);
    std::erase_if(_lateUpdaters, isDead);
    std::erase_if(_pendingStart, isDead);
    for (Component* c : loose) {
        std::erase_if(c->_gameObject->_components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    if (objects.empty()) return;
    for (GameObject* o : objects) {
        const Transform* parent = o->transform().parent();
        if (!parent || !parent->gameObject()._dying) o->transform().DetachFromParent();
    }
    std::erase_if(_roots, [](const GameObject* o) { return o->_dying; });
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o->_dying; });
}

void Scene::DestroyAll() {
    for (GameObject* root : std::vector<GameObject*>(_roots)) MarkForDestruction(*root);
    if (Engine::Current()) DestroyMarked();
}

void Scene::DiscardTree(GameObject& root) {
    // Nothing of a failed document ever ran, so nothing of it runs now: its components are dead at once
    // and the tree leaves the scene's view; it is freed with the frame's other destruction.
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* o : tree) {
        for (auto& c : o->_components) c->_destroyed = true;
        o->_discarded = true;
    }
    root.transform().DetachFromParent();
    std::erase(_roots, &root);
    MarkForDestruction(root);
}

}  // namespace engine
