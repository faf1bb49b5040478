#pragma once

#include "game/ui/Upgrade.h"

namespace game {

// The game's sample upgrade, with float tier values; its record key is "ExampleUpgrade".
class ExampleUpgrade : public Upgrade<float> {
public:
    ExampleUpgrade();
};

}  // namespace game
