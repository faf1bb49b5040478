#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "game/core/GameController.h"
#include "game/levels/LevelController.h"
#include "game/ui/UpgradeController.h"
#include "game/ui/UpgradeTier.h"
#include "game/ui/UpgradeUI.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Clone.h"
#include "platform/engine/TypeName.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

// Something the player buys in tiers with money. The tier reached is kept in the player record under the
// concrete class's name; the widgets on the same object show the next price, the buy label, the progress
// and one mark per tier.
template <class T>
class Upgrade : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("Tiers", Tiers);
    }

    void OnStart() override;

    // The tier reached; a stored index past the list (tiers removed since) reads as the last tier.
    const UpgradeTier<T>& CurrentTier() const;
    int CurrentTierIndex() const { return GetTierIndex(); }
    int MaxTierIndex() const { return static_cast<int>(Tiers.size()) - 1; }

protected:
    // The concrete class names itself; its simple name is its key in the player record.
    explicit Upgrade(const std::type_info& upgradeType)
        : _upgradeName(engine::SimpleTypeName(upgradeType)), _upgradeType(upgradeType) {}

    std::vector<UpgradeTier<T>> Tiers;

private:
    void InitializeUpgrade();
    int GetTierIndex() const;
    void IncreaseTierIndex();
    bool IsUpgradeAvailable() const;
    bool IsMaxTierIndex() const { return CurrentTierIndex() >= MaxTierIndex(); }
    void SetUI();
    void SetMoneyText();
    void SetBuyText();
    void SetFillBar();
    void SetBuyButton();
    void SetBraces();
    // The tier the next purchase buys, or null at the last tier.
    const UpgradeTier<T>* NextTier() const;

    engine::ComponentHandle<GameController> _gameController;
    engine::ComponentHandle<LevelController> _levelController;
    engine::ComponentHandle<UpgradeController> _upgradeController;
    engine::ComponentHandle<UpgradeUI> _upgradeUI;
    std::string _upgradeName;
    std::type_index _upgradeType;
};

template <class T>
void Upgrade<T>::OnStart() {
    _gameController = GameController::Request();
    if (GameController* game = _gameController.Get()) game->onMoneyChanged.AddListener(this, &Upgrade::SetUI);
    _upgradeController = UpgradeController::Request();
    if (UpgradeController* upgrades = _upgradeController.Get()) upgrades->OnUpgrade.AddListener(this, &Upgrade::SetUI);
    _upgradeUI = Find<UpgradeUI>();
    if (UpgradeUI* ui = _upgradeUI.Get()) ui->AddListenerToBuyButton(this, &Upgrade::IncreaseTierIndex);
    _levelController = LevelController::Request();
    if (LevelController* levels = _levelController.Get())
        levels->onLevelLoaded.AddListener(this, &Upgrade::InitializeUpgrade);
    SetBraces();
    SetUI();
}

template <class T>
const UpgradeTier<T>& Upgrade<T>::CurrentTier() const {
    static const UpgradeTier<T> none{};
    if (Tiers.empty()) return none;
    const int index = CurrentTierIndex();
    return Tiers[static_cast<std::size_t>(index < 0 ? 0 : index > MaxTierIndex() ? MaxTierIndex() : index)];
}

template <class T>
const UpgradeTier<T>* Upgrade<T>::NextTier() const {
    const int next = CurrentTierIndex() + 1;
    if (next < 0 || next > MaxTierIndex()) return nullptr;
    return &Tiers[static_cast<std::size_t>(next)];
}

template <class T>
void Upgrade<T>::InitializeUpgrade() {
    if (UpgradeController* upgrades = _upgradeController.Get())
        upgrades->RaiseUpgradeInitializatonEvent(sceneObject(), _upgradeType);
}

template <class T>
int Upgrade<T>::GetTierIndex() const {
    GameController* game = _gameController.Get();
    if (!game) return 0;
    return game->GetGameData().UpgradeData.try_emplace(_upgradeName, 0).first->second;
}

template <class T>
void Upgrade<T>::IncreaseTierIndex() {
    GameController* game = _gameController.Get();
    if (!game || !IsUpgradeAvailable()) return;
    game->GetGameData().UpgradeData[_upgradeName] += 1;
    // Already compared with the money held; spending refreshes every upgrade with the new index in place.
    game->SpendMoney(CurrentTier().Price);
    if (UpgradeController* upgrades = _upgradeController.Get()) upgrades->RaiseUpgradeEvent(sceneObject(), _upgradeType);
}

template <class T>
bool Upgrade<T>::IsUpgradeAvailable() const {
    const UpgradeTier<T>* next = IsMaxTierIndex() ? nullptr : NextTier();
    const GameController* game = _gameController.Get();
    return next && game && game->GetGameData().money >= next->Price;
}

template <class T>
void Upgrade<T>::SetUI() {
    SetMoneyText();
    SetBuyText();
    SetFillBar();
    SetBuyButton();
}

template <class T>
void Upgrade<T>::SetMoneyText() {
    UpgradeUI* ui = _upgradeUI.Get();
    engine::Text* label = ui ? ui->MoneyText() : nullptr;
    if (!label) return;
    const UpgradeTier<T>* next = IsMaxTierIndex() ? nullptr : NextTier();
    if (next)
        label->SetKey("price", {{"price", std::to_string(next->Price)}});
    else
        label->SetPlainText({});
}

template <class T>
void Upgrade<T>::SetBuyText() {
    UpgradeUI* ui = _upgradeUI.Get();
    engine::Text* label = ui ? ui->BuyText() : nullptr;
    if (!label) return;
    label->SetKey(IsMaxTierIndex() ? "upgrades.max" : IsUpgradeAvailable() ? "upgrades.buy" : "upgrades.need");
}

template <class T>
void Upgrade<T>::SetFillBar() {
    UpgradeUI* ui = _upgradeUI.Get();
    engine::Image* bar = ui ? ui->FillBar() : nullptr;
    if (!bar) return;
    // A single tier has nothing to progress through; it counts as complete rather than 0 / 0.
    bar->fillAmount = MaxTierIndex() > 0
                          ? static_cast<float>(CurrentTierIndex()) / static_cast<float>(MaxTierIndex())
                          : 1.0f;
}

template <class T>
void Upgrade<T>::SetBuyButton() {
    UpgradeUI* ui = _upgradeUI.Get();
    engine::Button* button = ui ? ui->BuyButton() : nullptr;
    if (button) button->interactable = IsUpgradeAvailable();
}

template <class T>
void Upgrade<T>::SetBraces() {
    if (MaxTierIndex() < 1) engine::Debug::LogError(_upgradeName + " needs at least two tiers");
    UpgradeUI* ui = _upgradeUI.Get();
    engine::Image* bar = ui ? ui->FillBar() : nullptr;
    engine::RectTransform* brace = ui ? ui->Brace() : nullptr;
    if (!bar || !brace) return;
    engine::RectTransform& barRect = bar->rectTransform();
    const float width = barRect.size().x;
    const int steps = MaxTierIndex();
    // Steps - 1 marks split the bar into one equal step per tier bought.
    for (int i = 1; i < steps; ++i) {
        engine::SceneObject& copy = engine::Clone(brace->sceneObject(), &barRect.transform());
        if (auto* mark = copy.Find<engine::RectTransform>()) {
            mark->SetAnchoredPosition(
                {width / static_cast<float>(steps) * static_cast<float>(i), mark->anchoredPosition().y});
        }
    }
}

}  // namespace game
