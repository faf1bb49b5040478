/*
 * Walks the object tree under each canvas recursively and hands its enabled graphics to the
 * caller, a parent ahead of its children, so that children land on top of it.
 */
#include "platform/ui/UiDrawOrder.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Graphic.h"

namespace engine {
namespace {
void Visit(const SceneObject& object, const std::function<void(Graphic&)>& visit) {
    // An inactive object ends the walk here, so its whole subtree is skipped.
    if (!object.enabledInHierarchy()) return;
    for (Graphic* graphic : object.FindAll<Graphic>()) {
        if (graphic->enabled) visit(*graphic);
    }
    for (const Transform* child : object.transform().children()) Visit(child->sceneObject(), visit);
}
}  // namespace

void VisitGraphicsInDrawOrder(const std::function<void(Graphic&)>& visit) {
    Engine* engine = Engine::Current();
    // Without a current engine there is no canvas registry to ask, so nothing is visited.
    if (!engine) return;
    for (Canvas* canvas : engine->Service<CanvasRegistry>().DrawOrder()) Visit(canvas->sceneObject(), visit);
}

}  // namespace engine
