#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Rigidbody;
}

namespace game {

// Base of handlers that apply pointer input to a physics body; each step does nothing here.
class InputTypes : public engine::Component {
public:
    virtual void TouchDown(engine::Vector3 pos, engine::Rigidbody& rb);
    virtual void TouchHold(engine::Vector3 pos, engine::Rigidbody& rb, float speed);
    virtual void TouchUp(engine::Vector3 pos, engine::Rigidbody& rb);
};

}  // namespace game
