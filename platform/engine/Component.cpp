/*
 * Passes a component's delayed calls and routines to the current engine's scheduler, under the
 * component's id rather than its address. The scheduling methods need a current engine, since they
 * use it unchecked.
 */
#include "platform/engine/Component.h"

#include <typeindex>
#include <unordered_map>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeName.h"

namespace engine {

Transform& Component::transform() const { return _sceneObject->transform(); }

// The null check lets a component without an object answer false.
bool Component::isEnabledInHierarchy() const { return enabled && _sceneObject && _sceneObject->enabledInHierarchy(); }

// The map belongs to the calling thread, so it needs no lock, but the returned reference lasts no
// longer than that thread.
const std::string& Component::TypeName() const {
    // Cached per dynamic type; map nodes keep the returned reference valid.
    static thread_local std::unordered_map<std::type_index, std::string> cache;
    const std::type_info& type = typeid(*this);
    auto it = cache.find(type);
    if (it == cache.end()) it = cache.emplace(type, SimpleTypeName(type)).first;
    return it->second;
}

void Component::ScheduleCall(CallKey key, void (*call)(Component&, const CallKey&), float delay) {
    Engine& e = *Engine::Current();
    // The due time is absolute: a delay of 0.5 asked for at 10 falls due at 10.5.
    e.scheduler().ScheduleCall(_id, key, call, e.clock().now() + static_cast<double>(delay), e.clock().frame());
}

void Component::CancelCallKey(const CallKey& key) { Engine::Current()->scheduler().CancelCall(_id, &key); }

// The null key names no method, so the request is not narrowed to one.
void Component::CancelCall() { Engine::Current()->scheduler().CancelCall(_id, nullptr); }

bool Component::IsCallPendingKey(const CallKey& key) const { return Engine::Current()->scheduler().IsCallPending(_id, key); }

PoolId Component::RunRoutine(Routine routine) { return Engine::Current()->scheduler().Start(_id, std::move(routine)); }

void Component::StopRoutine(PoolId routine) { Engine::Current()->scheduler().Stop(routine); }

void Component::StopAllRoutines() { Engine::Current()->scheduler().StopOwner(_id); }

}  // namespace engine
