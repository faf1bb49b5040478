#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace game {

// Moves a hint image in a sideways figure-eight to suggest moving a joystick.
class JoystickTutorial : public engine::Component {
public:
    float speed = 1.0f;
    // Swings in percent of the screen's width and height.
    float xScale = 1.0f;
    float yScale = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("xScale", xScale);
        v("yScale", yScale);
    }

    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Vector3 _startPos;
};

}  // namespace game
