/*
 * Resolves a widget's handle anew on each call instead of caching the pointer. The result can be
 * null, as the check in AddListenerToBuyButton allows for.
 */
#include "game/ui/UpgradeUI.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

engine::Text* UpgradeUI::BuyText() const {
    return _buyText.Get();
}
engine::Text* UpgradeUI::MoneyText() const {
    return _moneyText.Get();
}
engine::Button* UpgradeUI::BuyButton() const {
    return _buyButton.Get();
}
engine::Image* UpgradeUI::FillBar() const {
    return _fillBar.Get();
}
engine::RectTransform* UpgradeUI::Brace() const {
    return _brace.Get();
}

}  // namespace game
