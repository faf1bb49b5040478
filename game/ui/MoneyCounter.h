#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handles.h"

namespace engine {
class Text;
}

namespace game {

// A money counter other than the HUD's (the win screen has one, so the reward is seen arriving): shows
// "x" and the player's money, and follows every change of it.
class MoneyCounter : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_amount", _amount);
    }

    void OnStart() override;

private:
    void SetMoneyText();

    engine::ComponentHandle<engine::Text> _amount;
};

}  // namespace game
