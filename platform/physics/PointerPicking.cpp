#include "platform/physics/PointerPicking.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/EventSystem.h"

namespace engine {

// Picking asks the event system whether a touch is over the UI; the frame table ticks that system first.
PointerPicking::PointerPicking() {
    Engine::Current()->Service<EventSystem>();
}

void PointerPicking::Tick(FrameStage) {
    Engine& engine = *Engine::Current();
    const EventSystem& ui = engine.Service<EventSystem>();
    const PhysicsWorld& world = engine.Service<PhysicsWorld>();
    for (const Touch& touch : std::vector<Touch>(Input::touches())) {
        if (touch.phase != TouchPhase::Began || ui.IsPointerOverUi(touch.fingerId)) continue;
        const Camera* camera = Camera::main();
        if (!camera) {
            if (!_warnedNoCamera)
                Debug::LogWarning("A press cannot reach the colliders: the scene has no main camera");
            _warnedNoCamera = true;
            return;
        }
        const auto hit = world.Raycast(camera->ScreenPointToRay({touch.position.x, touch.position.y, 0}));
        if (!hit) continue;
        // Handles, because a pointer-down step may destroy the object or add components to it.
        std::vector<ComponentHandle<Component>> targets;
        for (Component* c : hit->collider->sceneObject().FindAll<Component>()) targets.emplace_back(c);
        for (const auto& target : targets) {
            if (Component* c = target.Get(); c && c->isEnabledInHierarchy()) c->OnPointerDown();
        }
    }
}

}  // namespace engine
