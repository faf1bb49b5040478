#include "game/GameComponents.h"

#include "platform/engine/EngineComponents.h"

namespace game {

void RegisterGameComponents() { engine::RegisterEngineComponents(); }

}  // namespace game
