/*
 * Tracks live canvases and builds the list to draw from them. DrawOrder also refreshes each canvas
 * it returns, which is why the event system calls it and ignores the result.
 */
#include "platform/ui/CanvasRegistry.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

void CanvasRegistry::Add(Canvas& canvas) {
    _canvases.Add(canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) {
    _canvases.Remove(canvas);
}

std::vector<Canvas*> CanvasRegistry::DrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* canvas : _canvases.Get()) {
        if (!canvas->isEnabledInHierarchy()) continue;
        // A canvas inside another one is drawn as part of the outer tree.
        const Transform* parent = canvas->transform().parent();
        if (parent && parent->sceneObject().FindInParent<Canvas>()) continue;
        canvas->Refresh();
        out.push_back(canvas);
    }
    // Stability keeps canvases of equal sortingOrder in registry order: A, B, C with orders 1, 0,
    // 1 come out as B, A, C.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

}  // namespace engine
