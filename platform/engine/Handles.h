#pragma once

#include <string_view>
#include <type_traits>

#include "platform/engine/CallSite.h"
#include "platform/engine/PoolId.h"

namespace engine {

class SceneObject;
class Component;

SceneObject* ResolveObject(PoolId id);
Component* ResolveComponent(PoolId id);
// One error line: a handle of `handleType` was reached through while empty, from `caller`.
void ReportEmptyHandle(std::string_view handleType, const CallSite& caller);

// Handles give their target two ways, and never by `->`: Get() for a target that may be gone, where
// an empty handle is an ordinary state; Checked() where it is a fault, which then logs one error line
// naming the handle's type and the caller. Either way, an empty handle gives nullptr and nothing runs.

// Weak reference to a scene object: reads empty once the object has been destroyed.
class ObjectHandle {
public:
    constexpr ObjectHandle() = default;
    explicit constexpr ObjectHandle(PoolId id) : _id(id) {}
    ObjectHandle(const SceneObject* object);  // NOLINT: handles are made from objects everywhere

    SceneObject* Get() const { return ResolveObject(_id); }
    SceneObject* Checked(CallSite caller = CallSite::Here()) const;
    explicit operator bool() const { return Get() != nullptr; }
    PoolId id() const { return _id; }
    bool operator==(const ObjectHandle& o) const { return _id == o._id; }

private:
    PoolId _id;
};

// Weak reference to a component of type T (or a subclass).
template <class T>
class ComponentHandle {
public:
    constexpr ComponentHandle() = default;
    explicit constexpr ComponentHandle(PoolId id) : _id(id) {}
    ComponentHandle(const T* component);  // NOLINT: implicit from a component, as for objects
    template <class U>
        requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
    ComponentHandle(const ComponentHandle<U>& other) : _id(other.id()) {}  // NOLINT

    T* Get() const;
    T* Checked(CallSite caller = CallSite::Here()) const;
    explicit operator bool() const { return Get() != nullptr; }
    PoolId id() const { return _id; }
    bool operator==(const ComponentHandle& o) const { return _id == o._id; }

private:
    PoolId _id;
};

}  // namespace engine
