#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"

namespace engine {

// One loaded scene: owns its objects and runs their lifecycle steps in creation order. The engine's
// template store is a scene that never runs them.
class Scene {
public:
    Scene(std::string name, int buildIndex, bool runsLifecycle);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }
    bool runsLifecycle() const { return _runsLifecycle; }

    SceneObject& CreateObject(std::string name, Transform* parent);
    const std::vector<SceneObject*>& rootObjects() const { return _roots; }
    // Objects of the scene, not counting a discarded document that waits to be freed.
    std::size_t objectCount() const;
    std::size_t componentCount() const { return _components.size(); }

    // The first active and enabled component of type T, in creation order.
    template <class T>
    T* FindComponentOfType() const;
    template <class T>
    std::vector<T*> FindComponentsOfType() const;

    // Document loading and template copies build a whole tree first and wake it afterwards.
    void SuspendOnCreate() { ++_onCreateSuspended; }
    void ResumeOnCreate() { --_onCreateSuspended; }
    void RunOnCreateTree(SceneObject& root);
    // Takes a tree out of the scene at once, without lifecycle steps: a document that failed to load.
    void DiscardTree(SceneObject& root);

    void RunStart();
    void RunUpdate();
    void RunAfterUpdate();
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    // Destruction is asked for by id and done in DestroyMarked only, at the end of the frame; an entry
    // whose target has gone meanwhile does nothing.
    void MarkForDestruction(SceneObject& object);
    void MarkForDestruction(Component& component);
    void DestroyMarked();
    void DestroyAll();

    // SceneObject side.
    void Register(SceneObject& object, Component& component, bool hasUpdate, bool hasAfterUpdate);
    void OnActivated(SceneObject& object);
    void OnReparented(SceneObject& object);
    int RootIndexOf(const SceneObject& object) const;

private:
    void RunOnCreate(Component& c);
    void CollectTree(SceneObject& root, std::vector<SceneObject*>& out);
    std::vector<SceneObject*> CollectMarkedObjects();
    std::vector<Component*> CollectMarkedComponents();
    void Free(const std::vector<SceneObject*>& objects, const std::vector<Component*>& loose);

    std::string _name;
    int _buildIndex;
    bool _runsLifecycle;
    int _onCreateSuspended = 0;
    std::uint64_t _nextCreationOrder = 1;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    std::vector<Component*> _components;  // creation order
    std::vector<Component*> _updaters;
    std::vector<Component*> _afterUpdaters;
    std::vector<Component*> _pendingStart;
    std::vector<PoolId> _markedObjects;     // tops of marked trees
    std::vector<PoolId> _markedComponents;  // components destroyed on their own
};

template <class T>
T* Scene::FindComponentOfType() const {
    for (Component* c : _components) {
        if (!c->_destroyed && c->isEnabledInHierarchy()) {
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindComponentsOfType() const {
    std::vector<T*> out;
    for (Component* c : _components) {
        if (!c->_destroyed && c->isEnabledInHierarchy()) {
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
    }
    return out;
}

}  // namespace engine
