#pragma once

#include "game/input/EventVector3.h"
#include "platform/engine/Singleton.h"

namespace game {

// Turns the player's single touch into position events (screen pixels, z = 0). A touch that begins over
// UI is not reported at its start; two or more fingers report nothing.
class InputController : public engine::Singleton<InputController> {
public:
    EventVector3 onTouchStarted;
    EventVector3 onTouchMove;
    EventVector3 onTouchStationary;
    EventVector3 onTouchEnded;

    void OnUpdate() override;

private:
    void GetTouchInput();
};

}  // namespace game
