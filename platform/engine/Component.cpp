/*
 * Carries out a component's timer and coroutine calls by passing them to the current engine's
 * scheduler under the component's own id. The scheduler thus holds an id, not a pointer to the
 * component. These calls need a running engine.
 */
#include "platform/engine/Component.h"

#include <typeindex>
#include <unordered_map>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"

namespace engine {

Transform& Component::transform() const { return _gameObject->transform(); }

// The null test comes before the call, so a component not yet attached to an object reports false.
bool Component::isActiveAndEnabled() const { return enabled && _gameObject && _gameObject->activeInHierarchy(); }

const std::string& Component::TypeName() const {
    // Cached per dynamic type; map nodes keep the returned reference valid.
    static thread_local std::unordered_map<std::type_index, std::string> cache;
    // Yields the most derived type, because Component has virtual methods.
    const std::type_info& type = typeid(*this);
    auto it = cache.find(type);
    if (it == cache.end()) it = cache.emplace(type, SimpleTypeName(type)).first;
    return it->second;
}

void Component::ScheduleInvoke(InvokeKey key, void (*call)(Component&, const InvokeKey&), float delay) {
    Engine& e = *Engine::Current();
    // The due time is absolute game time: a delay of 0.5 at time 10 is due at 10.5. The frame
    // number lets RunDue hold back calls registered in the frame it is running.
    e.scheduler().ScheduleInvoke(_id, key, call, e.clock().now() + static_cast<double>(delay), e.clock().frame());
}

void Component::CancelInvokeKey(const InvokeKey& key) { Engine::Current()->scheduler().CancelInvoke(_id, &key); }

// A null key stands for every delayed call of this component.
void Component::CancelInvoke() { Engine::Current()->scheduler().CancelInvoke(_id, nullptr); }

bool Component::IsInvokingKey(const InvokeKey& key) const { return Engine::Current()->scheduler().IsInvoking(_id, key); }

RoutineId Component::StartCoroutine(Routine routine) { return Engine::Current()->scheduler().Start(_id, std::move(routine)); }

void Component::StopCoroutine(RoutineId routine) { Engine::Current()->scheduler().Stop(routine); }

void Component::StopAllCoroutines() { Engine::Current()->scheduler().StopOwner(_id); }

}  // namespace engine
