/*
 * Makes Camera available to documents under the name "Camera"; run it before loading them.
 */
#include "platform/engine/EngineComponents.h"

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"

namespace engine {

void RegisterEngineComponents() { ComponentRegistry::Get().Register<Camera>("Camera"); }

}  // namespace engine
