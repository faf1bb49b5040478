#pragma once

#include "platform/engine/EngineService.h"
#include "platform/render/ComponentList.h"

namespace engine {

class MeshRenderer;
class Outline;

// The renderers and outlines of the running scene, from their Awake to their OnDestroy.
class RenderRegistry : public EngineService {
public:
    ComponentList<MeshRenderer> renderers;
    ComponentList<Outline> outlines;
};

}  // namespace engine
