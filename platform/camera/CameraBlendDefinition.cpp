/*
 * Turns the elapsed share of a blend into the share of the way covered, clamping its input to 0..1
 * first.
 */
#include "platform/camera/CameraBlendDefinition.h"

#include <algorithm>

namespace engine {

float CameraBlendDefinition::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (style) {
        case CameraBlendStyle::Cut:
            return 1;
        case CameraBlendStyle::Linear:
            return t;
        case CameraBlendStyle::EaseInOut:
            // Slow at both ends: 0.25 gives about 0.156, 0.5 gives 0.5 and 0.75 gives about 0.844.
            return t * t * (3 - 2 * t);
    }
    return t;
}

}  // namespace engine
