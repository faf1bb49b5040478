/*
 * Maps component types to plain function pointers, so that loading, saving and cloning code can
 * handle a component knowing just its registered name or its C++ type. Register<T> fills one
 * ComponentType with lambdas that cast back to T, then hands out a Builder that adds the bindable
 * methods to that same entry. ReadPersistentCalls later looks up a type by name and copies the
 * caller out of its method table, so registration has to come before any document that binds
 * events is read.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/engine/Assets.h"
#include "platform/engine/FieldVisitors.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/PersistentCall.h"

namespace engine {

// What the engine knows of one component type: how to make it, read, write and copy its fields, and
// the methods a scene document may bind to events.
struct ComponentType {
    std::string name;
    // std::type_index has no default constructor, so void stands in until Register sets the real
    // type.
    std::type_index type = typeid(void);
    Component& (*add)(SceneObject&) = nullptr;
    void (*read)(Component&, const nlohmann::json&, LoadContext&) = nullptr;
    nlohmann::json (*write)(const Component&) = nullptr;
    void (*copy)(Component&, const Component&, const CloneContext&) = nullptr;
    std::map<std::string, PersistentCaller, std::less<>> methods;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Get();

    template <class T>
    class Builder {
    public:
        explicit Builder(ComponentType& type) : _type(type) {}
        // A method that scene documents may bind to an event: no argument, or one constant argument.
        template <class U>
        Builder& Method(const std::string& name, void (U::*method)());
        template <class U, class A>
        Builder& Method(const std::string& name, void (U::*method)(A));

    private:
        ComponentType& _type;
    };

    template <class T>
    Builder<T> Register(const std::string& name);

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(const std::type_info& type) const;

private:
    // The transparent comparator allows lookup by string_view without building a std::string.
    std::map<std::string, ComponentType, std::less<>> _byName;
    std::unordered_map<std::type_index, std::string> _names;
};

template <class T>
ComponentRegistry::Builder<T> ComponentRegistry::Register(const std::string& name) {
    ComponentType type;
    type.name = name;
    type.type = typeid(T);
    type.add = [](SceneObject& o) -> Component& { return o.AddComponent<T>(); };
    if constexpr (HasFields<T>) {
        type.read = [](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            ReadFields(static_cast<T&>(c), j, ctx, {"type", "enabled"});
        };
        type.write = [](const Component& c) { return WriteFields(static_cast<const T&>(c)); };
        type.copy = [](Component& dst, const Component& src, const CloneContext& ctx) {
            CopyFields(static_cast<T&>(dst), static_cast<const T&>(src), ctx);
        };
    } else {
        // A type without listed fields still refuses stray keys, so a misspelt field in a document
        // fails instead of being ignored.
        type.read = [](Component&, const nlohmann::json& j, LoadContext& ctx) {
            FieldReader reader(j, ctx);
            reader.RefuseUnknown({"type", "enabled"});
        };
        type.write = [](const Component&) { return nlohmann::json::object(); };
        type.copy = [](Component&, const Component&, const CloneContext&) {};
    }
    _names[typeid(T)] = name;
    // The Builder keeps a reference to this entry. Map nodes stay put when other types are
    // registered, so it remains valid; registering the same name again overwrites the entry, bound
    // methods included.
    auto& entry = _byName[name];
    entry = std::move(type);
    return Builder<T>(entry);
}

template <class T>
template <class U>
ComponentRegistry::Builder<T>& ComponentRegistry::Builder<T>::Method(const std::string& name, void (U::*method)()) {
    // U may be a base class of T, which lets an inherited method be bound. A constant given in the
    // document is ignored here.
    _type.methods[name] = [method](Component& c, const PersistentArgument&) { (static_cast<T&>(c).*method)(); };
    return *this;
}

template <class T>
template <class U, class A>
ComponentRegistry::Builder<T>& ComponentRegistry::Builder<T>::Method(const std::string& name, void (U::*method)(A)) {
    static_assert(std::is_same_v<A, bool> || std::is_same_v<A, int> || std::is_same_v<A, float>,
                  "documents bind methods with no argument or one bool, int or float");
    _type.methods[name] = [method](Component& c, const PersistentArgument& arg) {
        // The constant is converted from the type the document gave to the type the method takes:
        // 3 reaches a float method as 3.0f, and true reaches an int method as 1. With no constant,
        // the method gets false or zero.
        A value{};
        if (const auto* b = std::get_if<bool>(&arg)) value = static_cast<A>(*b);
        else if (const auto* i = std::get_if<int>(&arg)) value = static_cast<A>(*i);
        else if (const auto* f = std::get_if<float>(&arg)) value = static_cast<A>(*f);
        (static_cast<T&>(c).*method)(value);
    };
    return *this;
}

}  // namespace engine
