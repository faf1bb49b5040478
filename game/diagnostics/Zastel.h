#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace game {

// Small helpers for scene code.
class Zastel : public engine::Component {
public:
    // The transform nearest to `origin` in world space; the first of equally near ones; null for none.
    static engine::Transform* GetClosestTransform(const std::vector<engine::Transform*>& transforms,
                                                  const engine::Transform& origin);
};

}  // namespace game
