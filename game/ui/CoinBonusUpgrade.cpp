/*
 * Gives the float Upgrade base this class's own type.
 */
#include "game/ui/CoinBonusUpgrade.h"

namespace game {

CoinBonusUpgrade::CoinBonusUpgrade() : Upgrade<float>(typeid(CoinBonusUpgrade)) {}

}  // namespace game
