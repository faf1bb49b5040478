#include "game/feedback/JoystickTutorial.h"

#include <cmath>

#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

void JoystickTutorial::OnStart() {
    _startPos = transform().position();
}

void JoystickTutorial::OnUpdate() {
    const float t = engine::Time::timeSinceLevelLoad();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The horizontal swing at half the vertical rate draws a figure-eight lying on its side.
    const float a = std::sin(0.5f * speed * t);
    const float b = std::sin(speed * t);
    transform().SetPosition(_startPos +
                            engine::Vector3(a * xScale * width / 100.0f, -b * yScale * height / 100.0f, 0));
}

}  // namespace game
