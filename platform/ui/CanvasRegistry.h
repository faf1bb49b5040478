#pragma once

#include <vector>

#include "platform/engine/EngineService.h"
#include "platform/engine/LiveComponents.h"

namespace engine {

class Canvas;

// The canvases of the running engine, from their OnCreate to their OnDestroy.
class CanvasRegistry : public EngineService {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // Active, enabled top-level canvases in draw order (back to front), refreshed for this frame's screen.
    std::vector<Canvas*> DrawOrder();

private:
    LiveComponents<Canvas> _canvases;
};

}  // namespace engine
