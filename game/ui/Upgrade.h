#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "game/ui/UpgradeTier.h"
#include "platform/engine/Component.h"

namespace game {

class GameController;
class LevelController;
class UpgradeController;
class UpgradeUI;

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

    void Start() override;

    const UpgradeTier<T>& CurrentTier() const;
    int CurrentTierIndex() const;
    int MaxTierIndex() const { return static_cast<int>(Tiers.size()) - 1; }

protected:
    explicit Upgrade(std::type_index upgradeType);

    std::vector<UpgradeTier<T>> Tiers;

private:
    void InitializeUpgrade();
    int GetTierIndex() const;
    void IncreaseTierIndex();
    bool IsUpgradeAvailable() const;
    bool IsMaxTierIndex() const;
    void SetUI();
    void SetMoneyText();
    void SetBuyText();
    void SetFillBar();
    void SetBuyButton();
    void SetBraces();

    engine::ComponentHandle<GameController> _gameController;
    engine::ComponentHandle<LevelController> _levelController;
    engine::ComponentHandle<UpgradeController> _upgradeController;
    engine::ComponentHandle<UpgradeUI> _upgradeUI;
    std::string _upgradeName;
    std::type_index _upgradeType;
};

}  // namespace game
