#pragma once

#include <array>
#include <cstring>
#include <string>
#include <typeindex>

#include "platform/engine/Handles.h"
#include "platform/engine/Routine.h"

namespace engine {

class GameObject;
class Transform;

// Identity of a member function for delayed calls, so CancelInvoke can name the same method.
struct InvokeKey {
    std::type_index type = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    bool operator==(const InvokeKey&) const = default;
};

template <class T>
InvokeKey MakeInvokeKey(void (T::*method)()) {
    static_assert(sizeof(method) <= sizeof(InvokeKey::bytes));
    InvokeKey key{typeid(T), {}};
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

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    HandleId id() const { return _id; }
    // The enabled flag of the editor; a disabled component gets no Start/Update/LateUpdate.
    bool enabled = true;
    bool isActiveAndEnabled() const;
    bool isStarted() const { return _started; }

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // A press that is not over UI was ray-picked onto this object's collider.
    virtual void OnPointerDown() {}

    const std::string& TypeName() const;

    // Calls `method` on this component after `delay` seconds of game time (never inside this call).
    template <class T>
    void Invoke(void (T::*method)(), float delay);
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelInvokeKey(MakeInvokeKey(method));
    }
    void CancelInvoke();
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return IsInvokingKey(MakeInvokeKey(method));
    }

    // Runs the routine up to its first wait; it belongs to this component and dies with it.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId routine);
    void StopAllCoroutines();

    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;

    void ScheduleInvoke(InvokeKey key, void (*call)(Component&, const InvokeKey&), float delay);
    void CancelInvokeKey(const InvokeKey& key);
    bool IsInvokingKey(const InvokeKey& key) const;

    GameObject* _gameObject = nullptr;
    HandleId _id;
    std::uint64_t _creationOrder = 0;
    bool _awoken = false;
    bool _started = false;
    bool _destroyed = false;
    bool _hasUpdate = false;
    bool _hasLateUpdate = false;
};

template <class T>
void Component::Invoke(void (T::*method)(), float delay) {
    // The method pointer travels in the key's bytes, so no allocation is needed per call.
    ScheduleInvoke(MakeInvokeKey(method), [](Component& self, const InvokeKey& key) {
        void (T::*m)();
        std::memcpy(&m, key.bytes.data(), sizeof(m));
        (static_cast<T&>(self).*m)();
    }, delay);
}

template <class T>
ComponentHandle<T>::ComponentHandle(const T* component) : _id(component ? component->id() : HandleId{}) {}

template <class T>
T* ComponentHandle<T>::Get() const {
    return static_cast<T*>(ResolveComponent(_id));
}

}  // namespace engine
