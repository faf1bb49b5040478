#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/engine/Handles.h"

namespace game {

// Shows or hides a referenced object; a reference the scene left empty is skipped.
inline void SetObjectActive(const engine::ObjectHandle& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetEnabled(active);
}

}  // namespace game
