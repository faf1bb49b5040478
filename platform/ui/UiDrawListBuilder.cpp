/*
 * Rebuilds the canvas draw list on each call: the atlas begins its frame before any graphic
 * appends quads, and the list is emptied but kept as a member.
 */
#include "platform/ui/UiDrawListBuilder.h"

#include "platform/engine/Engine.h"
#include "platform/ui/FontService.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiDrawOrder.h"

namespace engine {

const UiDrawList& UiDrawListBuilder::Build() {
    Engine& engine = *Engine::Current();
    if (FontService* fonts = engine.FindService<FontService>()) fonts->atlas().BeginFrame();
    _list.Clear();
    VisitGraphicsInDrawOrder([this](Graphic& g) { g.AppendQuads(_list); });
    // Looked up again because a Text requests this service while drawing, so it may not have
    // existed before the visit.
    FontService* fonts = engine.FindService<FontService>();
    _list.atlas = fonts ? &fonts->atlas().atlas() : nullptr;
    return _list;
}

const UiDrawList& BuildUiDrawList() {
    static const UiDrawList kNothing;
    Engine* engine = Engine::Current();
    return engine ? engine->Service<UiDrawListBuilder>().Build() : kNothing;
}

}  // namespace engine
