#pragma once

#include "platform/engine/Component.h"

namespace game {

// Marks the root of a level template; a level description points at it.
class LevelObject : public engine::Component {};

}  // namespace game
