#pragma once

namespace engine {

// Registers the virtual camera and the camera brain.
void RegisterCameraComponents();

}  // namespace engine
