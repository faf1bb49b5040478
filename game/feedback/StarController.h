#pragma once

#include <vector>

#include "game/feedback/Star.h"
#include "platform/engine/Singleton.h"

namespace game {

// The level-end star rating: outlines for all, then the first `count` fills popping one after another.
class StarController : public engine::Singleton<StarController> {
public:
    template <class V>
    void Fields(V& v) {
        v("_stars", _stars);
        v("_animationDuration", _animationDuration);
    }

    // Shows every outline and pops star i at (i + 1) x _animationDuration; fills from earlier calls stay.
    void SetStars(int count = 0);
    void ResetStars();
    // Each star's state, first to last; a star the scene left empty counts as hidden.
    std::vector<StarState> states() const;

private:
    std::vector<engine::ComponentHandle<Star>> _stars;
    float _animationDuration = 0.3f;
};

}  // namespace game
