/*
 * Records each change of the paused state, even without an engine, and forwards it when one is
 * running.
 */
#include "platform/backend/ApplicationFocus.h"

#include "platform/engine/Engine.h"

namespace engine {

void ApplicationFocus::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    if (Engine* engine = Engine::Current()) engine->SetApplicationPaused(paused);
}

}  // namespace engine
