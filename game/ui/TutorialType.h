#pragma once

#include <cstdint>

namespace game {

// Which start-of-level hint a scene shows; stored as a 32-bit int in documents.
enum class TutorialType : std::int32_t {
    TapToPlay = 0,
    Swirl = 1,
    Joystick = 2,
    None = 3,
};

}  // namespace game
