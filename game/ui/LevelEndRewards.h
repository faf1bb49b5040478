#pragma once

#include "platform/engine/Component.h"

namespace game {

// Rewards a won level as the win screen appears: the star rating, and the level's money bursting from
// the finished model into the HUD's counter, so money is earned by playing.
class LevelEndRewards : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_starCount", _starCount);
    }

    void Start() override;

private:
    void RewardWin();

    int _starCount = 3;
};

}  // namespace game
