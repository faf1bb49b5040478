/*
 * Runs a burst as a chain of tweens in which each completion callback starts the next stage.
 * StartBurst clones the icons and lets them drift, FlyToHolder sends each one to the counter, and
 * Arrive bounces the counter, credits the money if that is still due and destroys the icon. The
 * icons of a burst share one heap-allocated Burst, whose flag keeps the amount from being credited
 * twice. Callbacks hold handles instead of pointers and look them up again, because the
 * controller, an icon or the counter may be gone by the time a tween ends.
 */
#include "game/feedback/MoneyParticleController.h"

#include "game/core/GameController.h"
#include "game/ui/UIController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Clone.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

namespace game {
namespace {
constexpr float kFlightSeconds = 1.0f;
constexpr float kArrivalScale = 0.25f;
constexpr float kBounceScale = 1.1f;
constexpr float kBounceSeconds = 0.025f;
// Below this length a random vector counts as zero, so GetRandomDirection never divides by a
// length at or near 0.
constexpr float kShortestDirection = 0.00001f;
}  // namespace

void MoneyParticleController::OnStart() {
    _gameController = GameController::Request();
}

// Takes the ordinary path from the controller's own position, so the 52 is credited like any other
// payout.
void MoneyParticleController::BurstTest() {
    BurstMoneyOnObject(transform(), 52);
}

// The braces fill Burst in its declared order: the amount, whether it has been added yet, and
// whether it is a level reward.
void MoneyParticleController::BurstMoneyOnObject(engine::Transform& objectTransform, int moneyToGetCount) {
    StartBurst(objectTransform, Burst{moneyToGetCount, false, false});
}

void MoneyParticleController::BurstLevelReward(engine::Transform& objectTransform, int moneyToGetCount) {
    StartBurst(objectTransform, Burst{moneyToGetCount, false, true});
}

void MoneyParticleController::StartBurst(engine::Transform& objectTransform, const Burst& start) {
    // The tween callbacks run after this call has returned, so the burst lives on the heap and is
    // freed with the last callback that holds it.
    auto burst = std::make_shared<Burst>(start);
    engine::SceneObject* iconTemplate = moneyTemplate.Get();
    engine::Canvas* targetCanvas = canvas.Get();
    engine::Camera* camera = engine::Camera::main();
    // With a burstCount of 0 or less the loop below never runs, so missing references matter only
    // when there are icons to clone.
    if (burstCount > 0 && (!iconTemplate || !targetCanvas || !camera)) {
        engine::Debug::LogError("MoneyParticleController needs a money template, a canvas and a main camera");
        return;
    }
    // Only icons that fly can credit it.
    GameController* game = _gameController.Get();
    if (burst->isLevelReward && burstCount > 0 && game) game->ExpectLevelReward(burst->moneyToGetCount);
    const engine::ComponentHandle<MoneyParticleController> self(this);
    for (int i = 0; i < burstCount; ++i) {
        const engine::Vector3 direction = GetRandomDirection();
        const engine::Vector3 screenPoint = camera->WorldToScreenPoint(objectTransform.position());
        engine::SceneObject& clone = engine::Clone(*iconTemplate, &targetCanvas->transform());
        clone.transform().SetLocalScale(engine::Vector3::one() * engine::Random::Range(scaleMin, scaleMax));
        clone.transform().SetPosition(screenPoint);
        const float speed = engine::Random::Range(speedMin, speedMax);
        const engine::ObjectHandle icon = clone.handle();
        // With SpeedBased the last argument is a speed, not a duration: a drift of 20 units at
        // speed 5 takes 4 seconds. Distance and speed are drawn per icon, so the icons set off for
        // the counter at different moments.
        engine::Tweens::Move(clone.transform(), clone.transform().position() + direction, speed)
            .SpeedBased()
            .OnComplete([self, icon, burst] {
                MoneyParticleController* controller = self.Get();
                engine::SceneObject* flying = icon.Get();
                if (controller && flying) controller->FlyToHolder(*flying, burst);
            });
    }
}

void MoneyParticleController::FlyToHolder(engine::SceneObject& clone, const std::shared_ptr<Burst>& burst) {
    engine::SceneObject* holder = moneyHolderTransform.Get();
    if (!holder) return;
    // Shrinking and moving last equally long, so the icon reaches a quarter of unit scale just as
    // it lands.
    engine::Tweens::Scale(clone.transform(), engine::Vector3::one() * kArrivalScale, kFlightSeconds);
    // The counter's place is read now; a counter that moves later is not followed.
    const engine::ComponentHandle<MoneyParticleController> self(this);
    const engine::ObjectHandle icon = clone.handle();
    engine::Tweens::Move(clone.transform(), holder->transform().position(), kFlightSeconds)
        .OnComplete([self, icon, burst] {
            MoneyParticleController* controller = self.Get();
            engine::SceneObject* arrived = icon.Get();
            if (controller && arrived) controller->Arrive(*arrived, *burst);
        });
}

void MoneyParticleController::Arrive(engine::SceneObject& clone, Burst& burst) {
    BounceMoneyHolder();
    // The first icon of a burst credits all of its money; the others only bounce the counter.
    if (!burst.isMoneyAdded) {
        if (GameController* game = _gameController.Get()) {
            if (burst.isLevelReward) {
                game->AddLevelReward(burst.moneyToGetCount);
            } else {
                game->AddMoney(burst.moneyToGetCount);
            }
        }
        // The flag sits in the shared burst, not in the icon: five icons carrying 52 make five
        // bounces but a single credit of 52.
        burst.isMoneyAdded = true;
    }
    engine::Destroy(clone);
}

// Picks a point in a square, scales it to length 1 and then draws the length separately. For
// example, (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8); a drawn length of 10 gives an offset
// of (6, 8, 0). While both length limits are 0, the icons do not drift at all.
engine::Vector3 MoneyParticleController::GetRandomDirection() {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    const engine::Vector3 square{x, y, 0};
    const float length = square.Magnitude();
    const engine::Vector3 unit = length > kShortestDirection ? square * (1.0f / length) : engine::Vector3{};
    return unit * engine::Random::Range(minDesiredLength, maxDesiredLength);
}

void MoneyParticleController::BounceMoneyHolder() {
    engine::SceneObject* parent = moneyHolderParent.Get();
    if (!parent) return;
    const engine::ObjectHandle counter = parent->handle();
    // Both tweens aim at absolute scales, 1.1 and then 1, so bounces from icons landing close
    // together do not add up to an ever larger counter.
    engine::Tweens::Scale(parent->transform(), engine::Vector3::one() * kBounceScale, kBounceSeconds)
        .WithEase(engine::Ease::Linear)
        .OnComplete([counter] {
            engine::SceneObject* holder = counter.Get();
            if (!holder) return;
            engine::Tweens::Scale(holder->transform(), engine::Vector3::one(), kBounceSeconds)
                .WithEase(engine::Ease::Linear)
                .OnComplete([counter] {
                    if (engine::SceneObject* settled = counter.Get())
                        settled->transform().SetLocalScale(engine::Vector3::one());
                    // The text is refreshed only after the swell and the return, about 0.05
                    // seconds in all. Arrive starts the bounce before it credits the money, but by
                    // now the credit has been made and the new total can be shown.
                    if (UIController* ui = UIController::Instance()) ui->SetMoneyText();
                });
        });
}

}  // namespace game
