#pragma once

#include <array>
#include <cstring>
#include <string>
#include <typeindex>

#include "platform/engine/Handles.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeName.h"

namespace engine {

class SceneObject;
class Transform;

// Identity of a member function for delayed calls, so CancelCall can name the same method.
struct CallKey {
    std::type_index type = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    bool operator==(const CallKey&) const = default;
};

template <class T>
CallKey MakeCallKey(void (T::*method)()) {
    static_assert(sizeof(method) <= sizeof(CallKey::bytes));
    CallKey key{typeid(T), {}};
    std::memcpy(key.bytes.data(), &method, sizeof(method));
    return key;
}

// Base of every behaviour on a scene object. Override only the steps a component uses; the engine
// notices which ones at AddComponent time and calls nothing else.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& sceneObject() const { return *_sceneObject; }
    Transform& transform() const;
    PoolId id() const { return _id; }
    // The enabled flag of the editor; a disabled component gets no Start/Update/OnAfterUpdate.
    bool enabled = true;
    bool isEnabledInHierarchy() const;
    bool isStarted() const { return _started; }

    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnAfterUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    // A press that is not over UI was ray-picked onto this object's collider.
    virtual void OnPointerDown() {}

    const std::string& TypeName() const;

    // Calls `method` on this component after `delay` seconds of game time (never inside this call).
    template <class T>
    void CallLater(void (T::*method)(), float delay);
    template <class T>
    void CancelCall(void (T::*method)()) {
        CancelCallKey(MakeCallKey(method));
    }
    void CancelCall();
    template <class T>
    bool IsCallPending(void (T::*method)()) const {
        return IsCallPendingKey(MakeCallKey(method));
    }

    // Runs the routine up to its first wait; it belongs to this component and dies with it.
    PoolId RunRoutine(Routine routine);
    void StopRoutine(PoolId routine);
    void StopAllRoutines();

    template <class T>
    T* Find() const;

private:
    friend class SceneObject;
    friend class Scene;
    friend class Engine;

    void ScheduleCall(CallKey key, void (*call)(Component&, const CallKey&), float delay);
    void CancelCallKey(const CallKey& key);
    bool IsCallPendingKey(const CallKey& key) const;

    SceneObject* _sceneObject = nullptr;
    PoolId _id;
    std::uint64_t _creationOrder = 0;
    bool _created = false;
    bool _started = false;
    bool _destroyed = false;
    bool _hasUpdate = false;
    bool _hasAfterUpdate = false;
};

template <class T>
void Component::CallLater(void (T::*method)(), float delay) {
    // The method pointer travels in the key's bytes, so no allocation is needed per call.
    ScheduleCall(MakeCallKey(method), [](Component& self, const CallKey& key) {
        void (T::*m)();
        std::memcpy(&m, key.bytes.data(), sizeof(m));
        (static_cast<T&>(self).*m)();
    }, delay);
}

template <class T>
ComponentHandle<T>::ComponentHandle(const T* component) : _id(component ? component->id() : PoolId{}) {}

template <class T>
T* ComponentHandle<T>::Get() const {
    return static_cast<T*>(ResolveComponent(_id));
}

template <class T>
T* ComponentHandle<T>::Checked(CallSite caller) const {
    T* target = Get();
    if (!target) ReportEmptyHandle("ComponentHandle<" + SimpleTypeNameOf<T>() + ">", caller);
    return target;
}

}  // namespace engine
