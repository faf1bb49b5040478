#pragma once

#include "platform/engine/EngineService.h"
#include "platform/engine/LiveComponents.h"

namespace engine {

class VirtualCamera;

// The virtual cameras of the running engine, for the brain to choose from.
class VirtualCameraRegistry : public EngineService {
public:
    LiveComponents<VirtualCamera> cameras;
};

}  // namespace engine
