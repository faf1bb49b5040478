/*
 * Hands the base its own type, which yields the record key.
 */
#include "game/ui/ExampleUpgrade.h"

namespace game {

ExampleUpgrade::ExampleUpgrade() : Upgrade<float>(typeid(ExampleUpgrade)) {}

}  // namespace game
