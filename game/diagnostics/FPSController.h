#pragma once

#include "platform/engine/Singleton.h"

namespace game {

// Asks the engine for a fixed frame rate, with vertical sync off.
class FPSController : public engine::Singleton<FPSController> {
public:
    int targetFPS = 60;

    template <class V>
    void Fields(V& v) {
        v("targetFPS", targetFPS);
    }

    void OnStart() override;
};

}  // namespace game
