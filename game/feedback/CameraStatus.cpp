/*
 * Gives each camera status its name as text, with "Unknown" for a number outside the enumerators,
 * such as 7.
 */
#include "game/feedback/CameraStatus.h"

namespace game {

std::string_view CameraStatusName(CameraStatus status) {
    switch (status) {
        case CameraStatus::Camera1:
            return "Camera1";
        case CameraStatus::Camera2:
            return "Camera2";
        case CameraStatus::Camera3:
            return "Camera3";
        case CameraStatus::None:
            return "None";
    }
    return "Unknown";
}

}  // namespace game
