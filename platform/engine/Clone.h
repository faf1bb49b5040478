#pragma once

#include "platform/engine/SceneObject.h"

namespace engine {

// Deep-copies a template tree into the active scene under `parent`: fields are copied, references into
// the template are remapped to the copy, other references stay. OnCreate runs for the copy during the call.
SceneObject& Clone(const SceneObject& original, Transform* parent = nullptr);

}  // namespace engine
