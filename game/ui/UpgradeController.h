#pragma once

#include <typeindex>

#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"

namespace engine {
class RectTransform;
}

namespace game {

// Slides the upgrade menu in and out and announces upgrades: one was bought (OnUpgrade), or one should
// apply its current tier (OnUpgradeInitialization). Listeners read UpgradeType and UpgradeObject. A menu
// left open when the level ends slides away, as its button hides, rather than staying under the panel.
class UpgradeController : public engine::Singleton<UpgradeController> {
public:
    engine::GameEvent OnUpgrade;
    engine::GameEvent OnUpgradeInitialization;

    template <class V>
    void Fields(V& v) {
        v("OnUpgrade", OnUpgrade);
        v("OnUpgradeInitialization", OnUpgradeInitialization);
        v("_upgradeMenu", _upgradeMenu);
        v("_openPosition", _openPosition);
        v("_closePosition", _closePosition);
        v("_animationSpeed", _animationSpeed);
    }

    void OnStart() override;

    std::type_index UpgradeType() const { return _upgradeType; }
    engine::SceneObject* UpgradeObject() const { return _upgradeObject.Get(); }
    // During either event: the upgrade it announces when that is a U, else null.
    template <class U>
    const U* Announced() const {
        engine::SceneObject* object = UpgradeObject();
        return object && _upgradeType == typeid(U) ? object->Find<U>() : nullptr;
    }

    void RaiseUpgradeInitializatonEvent(engine::SceneObject& upgradeObject, std::type_index upgradeType);
    void RaiseUpgradeEvent(engine::SceneObject& upgradeObject, std::type_index upgradeType);

    void OpenUpgradeMenu();
    void CloseUpgradeMenu();
    // Gives the player 3000 money, for the debug panel's test button.
    void AddMoney();

private:
    void Animate(float targetPos);

    engine::ComponentHandle<engine::RectTransform> _upgradeMenu;
    float _openPosition = 0;
    float _closePosition = 0;
    float _animationSpeed = 0;
    std::type_index _upgradeType = typeid(void);
    engine::ObjectHandle _upgradeObject;
};

}  // namespace game
