#pragma once

#include "platform/engine/GameObject.h"

namespace engine {

// Deep-copies a template tree into the active scene under `parent`: fields are copied, references into
// the template are remapped to the copy, other references stay. Awake runs for the copy during the call.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace engine
