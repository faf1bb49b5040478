#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The camera set-ups a scene can switch between; stored as a 32-bit int in documents.
enum class CameraStatus : std::int32_t {
    Camera1 = 0,
    Camera2 = 1,
    Camera3 = 2,
    None = 3,
};

// The enumerator's own name, e.g. "Camera2", for dumps and logs.
std::string_view CameraStatusName(CameraStatus status);

}  // namespace game
