/*
 * Fills the component registry in one call, area by area, the platform layer's functions first and
 * the game's own after them. It belongs before the first scene document is loaded, because a
 * document's components can be made only once they are registered.
 */
#include "game/GameComponents.h"

#include "game/core/CoreComponents.h"
#include "game/diagnostics/DiagnosticsComponents.h"
#include "game/feedback/FeedbackComponents.h"
#include "game/input/InputComponents.h"
#include "game/levels/LevelsComponents.h"
#include "game/puzzle/PuzzleComponents.h"
#include "game/ui/GameUiComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/camera/CameraComponents.h"
#include "platform/engine/EngineComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiComponents.h"

namespace game {

void RegisterGameComponents() {
    engine::RegisterEngineComponents();
    engine::RegisterAudioComponents();
    engine::RegisterCameraComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    // The game's own areas start here; a new one needs its call in this list.
    RegisterCoreComponents();
    RegisterLevelsComponents();
    RegisterPuzzleComponents();
    RegisterFeedbackComponents();
    RegisterGameUiComponents();
    RegisterInputComponents();
    RegisterDiagnosticsComponents();
}

}  // namespace game
