/*
 * Computes points along a ray; GetPoint's distance is a true length while direction stays
 * normalised.
 */
#pragma once

#include "platform/engine/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
