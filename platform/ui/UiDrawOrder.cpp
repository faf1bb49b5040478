/*
 * Walks the object tree under each canvas and passes the enabled graphics to a callback, so that
 * later ones paint over earlier ones.
 */
#include "platform/ui/UiDrawOrder.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Graphic.h"

namespace engine {
namespace {
void Visit(const GameObject& object, const std::function<void(Graphic&)>& visit) {
    // Returning here skips the whole subtree, children included.
    if (!object.activeInHierarchy()) return;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->enabled) visit(*graphic);
    }
    // Children come after the object's own graphics and so are drawn on top of them.
    for (const Transform* child : object.transform().children()) Visit(child->gameObject(), visit);
}
}  // namespace

void VisitGraphicsInDrawOrder(const std::function<void(Graphic&)>& visit) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    for (Canvas* canvas : engine->Service<CanvasRegistry>().DrawOrder()) Visit(canvas->gameObject(), visit);
}

}  // namespace engine
