/*
 * Works out the screen point at which a tap would hit a slot or a button. A slot goes from its
 * local space to the world and through the main camera, while a button already has its place on
 * the screen.
 */
#include "game/input/TapPoints.h"

#include "game/puzzle/Slot.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace game {

std::optional<engine::Vector2> SlotScreenPoint(const Slot& slot) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Transform& transform = slot.transform();
    engine::Vector3 world = transform.position();
    if (const auto* collider = slot.Find<engine::BoxCollider>()) {
        // The box may sit off the slot's origin, so its centre is taken through the slot's
        // rotation and scale too.
        world = transform.localToWorldMatrix().MultiplyPoint(collider->center);
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // A depth of zero or less is not in front of the camera, where x and y would mislead.
    if (screen.z <= 0) return std::nullopt;
    return engine::Vector2{screen.x, screen.y};
}

engine::Vector2 ButtonScreenPoint(const engine::Button& button) {
    const auto* rect = button.Find<engine::RectTransform>();
    return rect ? rect->screenRect().center()
                : engine::Vector2{button.transform().position().x, button.transform().position().y};
}

}  // namespace game
