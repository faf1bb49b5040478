/*
 * Gives the int Upgrade base this class's own type.
 */
#include "game/ui/FreeUndoUpgrade.h"

namespace game {

FreeUndoUpgrade::FreeUndoUpgrade() : Upgrade<int>(typeid(FreeUndoUpgrade)) {}

}  // namespace game
