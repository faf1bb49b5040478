#pragma once

#include "platform/engine/EngineService.h"
#include "platform/render/ComponentList.h"
#include "platform/render/RendererInstances.h"

namespace engine {

class MeshRenderer;
class Outline;

// The renderers and outlines of the running scene, from their OnCreate to their OnDestroy. The renderers
// keep their instances from frame to frame.
class RenderRegistry : public EngineService {
public:
    RendererInstances renderers;
    ComponentList<Outline> outlines;
};

}  // namespace engine
