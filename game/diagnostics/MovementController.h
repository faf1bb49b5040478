#pragma once

#include "platform/engine/Component.h"

namespace game {

// A placeholder behaviour for objects that are meant to move; it does nothing yet.
class MovementController : public engine::Component {
public:
    void OnStart() override {}
    void OnUpdate() override {}
};

}  // namespace game
