#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The widgets of one upgrade: buy label, price, buy button, progress bar and the tier mark template.
class UpgradeUI : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_buyText", _buyText);
        v("_moneyText", _moneyText);
        v("_buyButton", _buyButton);
        v("_fillBar", _fillBar);
        v("_brace", _brace);
    }

    engine::Text* BuyText() const;
    engine::Text* MoneyText() const;
    engine::Button* BuyButton() const;
    engine::Image* FillBar() const;
    engine::RectTransform* Brace() const;

    // Calls owner->method on every click of the buy button, until the owner is destroyed.
    template <class T>
    void AddListenerToBuyButton(T* owner, void (T::*method)());

private:
    engine::ComponentHandle<engine::Text> _buyText;
    engine::ComponentHandle<engine::Text> _moneyText;
    engine::ComponentHandle<engine::Button> _buyButton;
    engine::ComponentHandle<engine::Image> _fillBar;
    engine::ComponentHandle<engine::RectTransform> _brace;
};

template <class T>
void UpgradeUI::AddListenerToBuyButton(T* owner, void (T::*method)()) {
    if (engine::Button* button = _buyButton.Get()) button->onClick.AddListener(owner, method);
}

}  // namespace game
