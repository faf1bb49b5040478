#pragma once

#include "platform/engine/Singleton.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Holds the win's confetti: the voxel model plays it, every level load hides it again.
class Storage : public engine::Singleton<Storage> {
public:
    engine::ComponentHandle<engine::ParticleSystem> confetti;

    template <class V>
    void Fields(V& v) {
        v("confetti", confetti);
    }
};

}  // namespace game
