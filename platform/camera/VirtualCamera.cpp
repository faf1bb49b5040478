/*
 * Keeps the running engine's registry in step with this component's life; disabled cameras stay
 * listed and the brain skips them.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/camera/VirtualCameraRegistry.h"
#include "platform/engine/Engine.h"

namespace engine {

void VirtualCamera::OnCreate() {
    Engine::Current()->Service<VirtualCameraRegistry>().cameras.Add(*this);
}

void VirtualCamera::OnDestroy() {
    Engine::Current()->Service<VirtualCameraRegistry>().cameras.Remove(*this);
}

}  // namespace engine
