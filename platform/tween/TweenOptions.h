#pragma once

#include <cstdint>

namespace engine {

// Restart jumps back to the start value each cycle; Yoyo plays every other cycle backwards.
enum class LoopType : std::uint8_t { Restart, Yoyo };

// Shortest turns the short way to the end rotation; FullAngle interpolates the Euler angles as given,
// so (0, 360, 0) is a whole turn.
enum class RotateMode : std::uint8_t { Shortest, FullAngle };

}  // namespace engine
