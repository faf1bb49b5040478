#pragma once

#include "game/ui/Upgrade.h"

namespace game {

// Each tier gives one more undo per level that costs nothing; Value is the number of such undos.
class FreeUndoUpgrade : public Upgrade<int> {
public:
    FreeUndoUpgrade();
};

}  // namespace game
