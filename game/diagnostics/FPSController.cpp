/*
 * Copies the target rate to the engine once, so later changes to targetFPS do nothing by
 * themselves.
 */
#include "game/diagnostics/FPSController.h"

#include "platform/engine/Application.h"

namespace game {

void FPSController::OnStart() {
    engine::Application::targetFrameRate = targetFPS;
    engine::Application::vSyncCount = 0;
}

}  // namespace game
