/*
 * Registers both camera components by name with the shared component registry, along with a named
 * SetPriority method for VirtualCamera.
 */
#include "platform/camera/CameraComponents.h"

#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/ComponentRegistry.h"

namespace engine {

void RegisterCameraComponents() {
    auto& registry = ComponentRegistry::Get();
    registry.Register<VirtualCamera>("VirtualCamera").Method("SetPriority", &VirtualCamera::SetPriority);
    registry.Register<CameraBrain>("CameraBrain");
}

}  // namespace engine
