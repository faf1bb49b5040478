#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Handles.h"

namespace game {

// Shows or hides a referenced object; a reference the scene left empty is skipped.
inline void SetObjectActive(const engine::ObjectHandle& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace game
