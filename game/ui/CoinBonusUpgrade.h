#pragma once

#include "game/ui/Upgrade.h"

namespace game {

// Each tier adds a share of a won level's money to its reward: a Value of 0.25 pays a quarter more.
class CoinBonusUpgrade : public Upgrade<float> {
public:
    CoinBonusUpgrade();
};

}  // namespace game
