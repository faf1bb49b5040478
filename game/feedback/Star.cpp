/*
 * Switches a star's two images and reports which one shows. SetOutline, FillStar and ResetStar
 * only change the enabled flags of the objects, and state() reads the result back from those
 * flags.
 */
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
    // The wait may outlive the star, so the handle is checked before any member is used.
    if (!self) co_return;
    SetObjectActive(_fill, true);
    transform().SetLocalScale(engine::Vector3(0, 0, 0));
    engine::Tweens::Scale(transform(), engine::Vector3(1, 1, 1), duration).WithEase(engine::Ease::OutBack);
}

const char* StarStateName(StarState state) {
    switch (state) {
        case StarState::Outline: return "outline";
        case StarState::Filled: return "filled";
        case StarState::Hidden: break;
    }
    return "hidden";
}

StarState Star::state() const {
    const auto shown = [](const engine::ObjectHandle& object) {
        const engine::SceneObject* o = object.Get();
        return o && o->enabledSelf();
    };
    // The fill goes first because FillStar leaves the outline enabled: with both on, the star
    // counts as filled.
    if (shown(_fill)) return StarState::Filled;
    return shown(_outline) ? StarState::Outline : StarState::Hidden;
}

void Star::ResetStar() {
    SetObjectActive(_fill, false);
    SetObjectActive(_outline, false);
}

}  // namespace game
