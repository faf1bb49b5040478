#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handles.h"
#include "platform/engine/Routine.h"

namespace engine {
class Text;
}

namespace game {

// Rewards a won level as the win screen appears: the star rating, "+N" for the level's money with the
// Coin Bonus upgrade's share, and that money bursting from the finished model into the win screen's
// counter, so money is earned by playing. With reduced motion the money is credited without the burst.
class LevelEndRewards : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_starCount", _starCount);
        v("_rewardText", _rewardText);
    }

    void OnStart() override;

    // The money a win of the current level pays, bonus included.
    int Reward() const;

private:
    void RewardWin();
    engine::Routine CreditNextFrame(int reward);
    void ReadCoinBonusUpgrade();

    int _starCount = 3;
    engine::ComponentHandle<engine::Text> _rewardText;
    float _coinBonus = 0;
};

}  // namespace game
