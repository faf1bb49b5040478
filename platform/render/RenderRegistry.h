#pragma once

#include "platform/engine/EngineService.h"
#include "platform/render/ComponentList.h"
#include "platform/render/WorldMatrixCache.h"

namespace engine {

class MeshRenderer;
class Outline;

// The renderers and outlines of the running scene, from their Awake to their OnDestroy. Each renderer's
// cached world matrix sits beside it in one dense array, which the frame walks in order.
class RenderRegistry : public EngineService {
public:
    ComponentList<MeshRenderer, WorldMatrixCache> renderers;
    ComponentList<Outline> outlines;
};

}  // namespace engine
