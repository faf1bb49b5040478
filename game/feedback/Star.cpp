#include "game/feedback/Star.h"

#include "game/feedback/ObjectActivation.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace game {

void Star::SetOutline() {
    SetObjectActive(_outline, true);
}

engine::Routine Star::FillStar(float duration, float delay) {
    const engine::ComponentHandle<Star> self(this);
    co_await engine::WaitSeconds{delay};
    if (!self) co_return;
    SetObjectActive(_fill, true);
    transform().SetLocalScale(engine::Vector3(0, 0, 0));
    engine::Tweens::Scale(transform(), engine::Vector3(1, 1, 1), duration).WithEase(engine::Ease::OutBack);
}

void Star::ResetStar() {
    SetObjectActive(_fill, false);
    SetObjectActive(_outline, false);
}

}  // namespace game
