#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Vector3.h"

namespace game {

// An event carrying one 3-vector: the pointer events of InputController.
class EventVector3 : public engine::Event<engine::Vector3> {};

}  // namespace game
