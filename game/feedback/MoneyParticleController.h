#pragma once

#include <memory>

#include "platform/engine/Singleton.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Canvas;
}

namespace game {

class GameController;

// Pays money out with a show: icons burst from an object's screen point, drift apart, fly to the HUD's
// money counter and bounce it. The amount is credited once per burst, when its first icon arrives.
class MoneyParticleController : public engine::Singleton<MoneyParticleController> {
public:
    engine::ObjectHandle moneyTemplate;
    engine::ComponentHandle<engine::Canvas> canvas;
    engine::ObjectHandle moneyHolderTransform;
    engine::ObjectHandle moneyHolderParent;
    int burstCount = 5;
    float minDesiredLength = 0;
    float maxDesiredLength = 0;
    float speedMin = 4;
    float speedMax = 10;
    float scaleMin = 0.2f;
    float scaleMax = 0.5f;
    // Kept for the scene; the flight to the counter always takes one second.
    float moneyMoveHolderSpeed = 90;

    template <class V>
    void Fields(V& v) {
        v("moneyTemplate", moneyTemplate);
        v("canvas", canvas);
        v("moneyHolderTransform", moneyHolderTransform);
        v("moneyHolderParent", moneyHolderParent);
        v("burstCount", burstCount);
        v("minDesiredLength", minDesiredLength);
        v("maxDesiredLength", maxDesiredLength);
        v("speedMin", speedMin);
        v("speedMax", speedMax);
        v("scaleMin", scaleMin);
        v("scaleMax", scaleMax);
        v("moneyMoveHolderSpeed", moneyMoveHolderSpeed);
    }

    void OnStart() override;

    void BurstMoneyOnObject(engine::Transform& objectTransform, int moneyToGetCount);
    // The same burst for a won level's reward, which the game controller expects from the start and
    // receives as that (GameController::AddLevelReward) when the first icon lands.
    void BurstLevelReward(engine::Transform& objectTransform, int moneyToGetCount);
    void BurstTest();

private:
    // Shared by the icons of one burst, so only the first arrival credits the money.
    struct Burst {
        int moneyToGetCount = 0;
        bool isMoneyAdded = false;
        bool isLevelReward = false;
    };

    void StartBurst(engine::Transform& objectTransform, const Burst& burst);

    engine::Vector3 GetRandomDirection();
    void FlyToHolder(engine::SceneObject& clone, const std::shared_ptr<Burst>& burst);
    void Arrive(engine::SceneObject& clone, Burst& burst);
    void BounceMoneyHolder();

    engine::ComponentHandle<GameController> _gameController;
};

}  // namespace game
