#pragma once

#include "platform/engine/Event.h"

namespace game {

// An event that carries one int (the level of onLevelChanged, the score of onScoreChanged).
class EventInt : public engine::Event<int> {};

}  // namespace game
