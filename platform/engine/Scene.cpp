#include "platform/engine/Scene.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, bool runsLifecycle)
    : _name(std::move(name)), _buildIndex(buildIndex), _runsLifecycle(runsLifecycle) {}

Scene::~Scene() { DestroyAll(); }

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject& ref = *object;
    ref._id = Engine::Current()->objectTable().Add(&ref);
    _objects.push_back(std::move(object));
    _roots.push_back(&ref);
    if (parent) ref.transform().SetParent(parent, false);
    return ref;
}

void Scene::Register(SceneObject& object, Component& c, bool hasUpdate, bool hasAfterUpdate) {
    c._sceneObject = &object;
    c._id = Engine::Current()->componentTable().Add(&c);
    c._creationOrder = _nextCreationOrder++;
    c._hasUpdate = hasUpdate;
    c._hasAfterUpdate = hasAfterUpdate;
    _components.push_back(&c);
    if (!_runsLifecycle) return;
    if (hasUpdate) _updaters.push_back(&c);
    if (hasAfterUpdate) _afterUpdaters.push_back(&c);
    _pendingStart.push_back(&c);
    if (_onCreateSuspended == 0 && object.enabledInHierarchy()) RunOnCreate(c);
}

void Scene::RunOnCreate(Component& c) {
    if (c._created || c._destroyed) return;
    c._created = true;
    c.OnCreate();
}

void Scene::CollectTree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectTree(child->sceneObject(), out);
}

void Scene::RunOnCreateTree(SceneObject& root) {
    if (!_runsLifecycle || _onCreateSuspended > 0) return;
    std::vector<SceneObject*> tree;
    CollectTree(root, tree);
    // Components added during an OnCreate are woken by their own AddComponent; iterate by index.
    for (SceneObject* o : tree) {
        if (!o->enabledInHierarchy() || o->isMarkedForDestruction()) continue;
        for (std::size_t i = 0; i < o->_components.size(); ++i) RunOnCreate(*o->_components[i]);
    }
}

void Scene::OnActivated(SceneObject& object) { RunOnCreateTree(object); }

void Scene::OnReparented(SceneObject& object) {
    const bool isRoot = object.transform().parent() == nullptr;
    // From the back: an object created under a parent was pushed last a moment ago.
    const auto found = std::find(_roots.rbegin(), _roots.rend(), &object);
    if (isRoot && found == _roots.rend()) _roots.push_back(&object);
    if (!isRoot && found != _roots.rend()) _roots.erase(std::next(found).base());
    // Taken out of a tree marked for destruction: it was marked with the tree, so it goes with it.
    const Transform* parent = object.transform().parent();
    if (object._markedForDestruction && (!parent || !parent->sceneObject()._markedForDestruction))
        _markedObjects.push_back(object._id);
}

std::size_t Scene::objectCount() const {
    return static_cast<std::size_t>(
        std::count_if(_objects.begin(), _objects.end(), [](const auto& o) { return !o->_discarded; }));
}

int Scene::RootIndexOf(const SceneObject& object) const {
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
        if (!c->_created || !c->isEnabledInHierarchy()) {
            waiting.push_back(c);
            continue;
        }
        c->_started = true;
        c->OnStart();
    }
    waiting.insert(waiting.end(), _pendingStart.begin() + static_cast<std::ptrdiff_t>(count), _pendingStart.end());
    _pendingStart = std::move(waiting);
}

void Scene::RunUpdate() {
    const std::size_t count = _updaters.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _updaters[i];
        if (c->_started && !c->_destroyed && c->enabled && c->_sceneObject->_enabledInHierarchy) c->OnUpdate();
    }
}

void Scene::RunAfterUpdate() {
    const std::size_t count = _afterUpdaters.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _afterUpdaters[i];
        if (c->_started && !c->_destroyed && c->enabled && c->_sceneObject->_enabledInHierarchy) c->OnAfterUpdate();
    }
}

void Scene::BroadcastPause(bool paused) {
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c->_created && !c->_destroyed) c->OnPause(paused);
    }
}

void Scene::BroadcastQuit() {
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c->_created && !c->_destroyed) c->OnQuit();
    }
}

void Scene::MarkForDestruction(SceneObject& object) {
    if (object._markedForDestruction) return;
    std::vector<SceneObject*> tree;
    CollectTree(object, tree);
    for (SceneObject* o : tree) o->_markedForDestruction = true;
    _markedObjects.push_back(object._id);
}

void Scene::MarkForDestruction(Component& component) {
    if (!component._destroyed) _markedComponents.push_back(component._id);
}

std::vector<SceneObject*> Scene::CollectMarkedObjects() {
    std::vector<PoolId> marked;
    marked.swap(_markedObjects);
    std::vector<SceneObject*> dying;
    for (PoolId id : marked) {
        SceneObject* root = ResolveObject(id);
        // Gone already, or inside a marked tree whose own entry collects it.
        if (!root || &root->scene() != this || root->_dying) continue;
        const Transform* parent = root->transform().parent();
        if (parent && parent->sceneObject()._markedForDestruction) continue;
        const std::size_t first = dying.size();
        CollectTree(*root, dying);
        for (std::size_t i = first; i < dying.size(); ++i) dying[i]->_dying = true;
    }
    return dying;
}

std::vector<Component*> Scene::CollectMarkedComponents() {
    std::vector<PoolId> marked;
    marked.swap(_markedComponents);
    std::vector<Component*> loose;
    for (PoolId id : marked) {
        Component* c = ResolveComponent(id);
        if (!c || c->_destroyed || c->_sceneObject->_dying) continue;
        if (std::find(loose.begin(), loose.end(), c) == loose.end()) loose.push_back(c);
    }
    return loose;
}

void Scene::DestroyMarked() {
    if (_markedObjects.empty() && _markedComponents.empty()) return;
    Engine& engine = *Engine::Current();
    // OnDestroy may mark more objects; those go in the next pass, until nothing is left.
    while (!_markedObjects.empty() || !_markedComponents.empty()) {
        const std::vector<SceneObject*> dyingObjects = CollectMarkedObjects();
        const std::vector<Component*> loose = CollectMarkedComponents();
        std::vector<Component*> dying = loose;
        for (SceneObject* o : dyingObjects) {
            for (auto& c : o->_components) dying.push_back(c.get());
        }
        for (Component* c : dying) {
            // A discarded document's components were never woken and are already dead.
            if (!c->_destroyed) {
                c->_destroyed = true;
                if (c->_created) c->OnDestroy();
            }
            engine.scheduler().StopOwner(c->_id);
            engine.scheduler().CancelCall(c->_id, nullptr);
            engine.componentTable().Remove(c->_id);
        }
        for (SceneObject* o : dyingObjects) engine.objectTable().Remove(o->_id);
        Free(dyingObjects, loose);
    }
}

void Scene::Free(const std::vector<SceneObject*>& objects, const std::vector<Component*>& loose) {
    // Exactly what this pass collected is freed; objects marked meanwhile wait for their own pass. Dead
    // components leave the per-frame lists now, a discarded document's with them.
    auto isDead = [](const Component* c) { return c->_destroyed; };
    std::erase_if(_components, isDead);
    std::erase_if(_updaters, isDead);
    std::erase_if(_afterUpdaters, isDead);
    std::erase_if(_pendingStart, isDead);
    for (Component* c : loose) {
        std::erase_if(c->_sceneObject->_components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    if (objects.empty()) return;
    for (SceneObject* o : objects) {
        const Transform* parent = o->transform().parent();
        if (!parent || !parent->sceneObject()._dying) o->transform().DetachFromParent();
    }
    std::erase_if(_roots, [](const SceneObject* o) { return o->_dying; });
    std::erase_if(_objects, [](const std::unique_ptr<SceneObject>& o) { return o->_dying; });
}

void Scene::DestroyAll() {
    for (SceneObject* root : std::vector<SceneObject*>(_roots)) MarkForDestruction(*root);
    if (Engine::Current()) DestroyMarked();
}

void Scene::DiscardTree(SceneObject& root) {
    // Nothing of a failed document ever ran, so nothing of it runs now: its components are dead at once
    // and the tree leaves the scene's view; it is freed with the frame's other destruction.
    std::vector<SceneObject*> tree;
    CollectTree(root, tree);
    for (SceneObject* o : tree) {
        for (auto& c : o->_components) c->_destroyed = true;
        o->_discarded = true;
    }
    root.transform().DetachFromParent();
    std::erase(_roots, &root);
    MarkForDestruction(root);
}

}  // namespace engine
