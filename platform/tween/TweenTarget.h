#pragma once

#include <type_traits>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRecord.h"

namespace engine {

// What a tween may be linked to: a scene object, its transform, or a component. The tween keeps the
// handle and dies once it stops resolving.
template <class T>
concept TweenTargetType =
    std::is_same_v<T, SceneObject> || std::is_same_v<T, Transform> || std::is_base_of_v<Component, T>;

template <TweenTargetType T>
constexpr TargetKind TargetKindOf() {
    return std::is_base_of_v<Component, T> ? TargetKind::Component : TargetKind::Object;
}

template <TweenTargetType T>
PoolId TargetIdOf(const T& target) {
    if constexpr (std::is_same_v<T, Transform>) {
        return target.sceneObject().id();
    } else {
        return target.id();
    }
}

// The subject is what the target's table resolved to: a SceneObject* or a Component*.
template <TweenTargetType T>
T& SubjectAs(void* subject) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return *static_cast<SceneObject*>(subject);
    } else if constexpr (std::is_same_v<T, Transform>) {
        return static_cast<SceneObject*>(subject)->transform();
    } else {
        return *static_cast<T*>(static_cast<Component*>(subject));
    }
}

}  // namespace engine
