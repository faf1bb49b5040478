/*
 * Finds the nearest transform in one pass over the list, skipping null entries and remembering the
 * best distance so far.
 */
#include "game/diagnostics/Zastel.h"

#include <limits>

#include "platform/engine/Transform.h"

namespace game {

engine::Transform* Zastel::GetClosestTransform(const std::vector<engine::Transform*>& transforms,
                                               const engine::Transform& origin) {
    engine::Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    const engine::Vector3 from = origin.position();
    for (engine::Transform* candidate : transforms) {
        if (!candidate) continue;
        const float distance = (candidate->position() - from).Magnitude();
        // The strict comparison keeps the earlier of two equals: distances 5, 3, 3 select the
        // second entry. Starting from infinity lets the first finite distance win.
        if (bestDistance > distance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace game
