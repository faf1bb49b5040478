#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class SceneObject;
class Component;

// Index + generation into the engine's tables; generation 0 means "none". Generations are never reused
// within a process, so a handle from an earlier engine never resolves to a later object.
struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    constexpr bool operator==(const HandleId&) const = default;
    constexpr explicit operator bool() const { return generation != 0; }
};

SceneObject* ResolveObject(HandleId id);
Component* ResolveComponent(HandleId id);

// Weak reference to a scene object: reads empty once the object has been destroyed.
class ObjectHandle {
public:
    constexpr ObjectHandle() = default;
    explicit constexpr ObjectHandle(HandleId id) : _id(id) {}
    ObjectHandle(const SceneObject* object);  // NOLINT: handles are made from objects everywhere

    SceneObject* Get() const { return ResolveObject(_id); }
    SceneObject* operator->() const { return Get(); }
    SceneObject& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    HandleId id() const { return _id; }
    bool operator==(const ObjectHandle& o) const { return _id == o._id; }

private:
    HandleId _id;
};

// Weak reference to a component of type T (or a subclass).
template <class T>
class ComponentHandle {
public:
    constexpr ComponentHandle() = default;
    explicit constexpr ComponentHandle(HandleId id) : _id(id) {}
    ComponentHandle(const T* component);  // NOLINT: implicit from a component, as for objects
    template <class U>
        requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
    ComponentHandle(const ComponentHandle<U>& other) : _id(other.id()) {}  // NOLINT

    T* Get() const;
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    HandleId id() const { return _id; }
    bool operator==(const ComponentHandle& o) const { return _id == o._id; }

private:
    HandleId _id;
};

}  // namespace engine
