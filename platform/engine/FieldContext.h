#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Handles.h"

namespace engine {

class SceneObject;

// State of reading one document: where we are (for errors) and the references left to resolve once
// the whole tree exists.
struct LoadContext {
    std::string file;
    std::string objectPath;
    std::string field;
    // Resolves "Root/Child" inside the document being read; nullptr when there is no such object.
    std::function<SceneObject*(const std::string&)> findObject;
    std::vector<std::function<void()>> pendingReferences;
    // The documents being read, from the first one asked for to the one read now, includes among them.
    std::vector<std::string> documents;

    [[noreturn]] void Fail(const std::string& problem) const;
    // Fails when `next` is one of `documents` (it would be read forever) or the chain is at its limit.
    void CheckCanOpen(const std::string& next) const;
    // The place being read, without the pending references, for a reference to keep until it resolves
    // (copying the whole context into each one made every later reference carry all earlier ones).
    LoadContext Where() const { return {file, objectPath, field, findObject, {}, documents}; }
};

// State of copying a template tree: template ids mapped to the copy's ids.
struct CloneContext {
    std::unordered_map<std::uint64_t, PoolId> objects;
    std::unordered_map<std::uint64_t, PoolId> components;

    static std::uint64_t Key(PoolId id) { return (static_cast<std::uint64_t>(id.index) << 32) | id.generation; }
    PoolId MapObject(PoolId id) const {
        const auto it = objects.find(Key(id));
        return it == objects.end() ? id : it->second;
    }
    PoolId MapComponent(PoolId id) const {
        const auto it = components.find(Key(id));
        return it == components.end() ? id : it->second;
    }
};

}  // namespace engine
