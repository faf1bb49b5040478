#include "game/diagnostics/DebugPanelToggle.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Input.h"

namespace game {
namespace {
constexpr int kFingers = 3;
}  // namespace

void DebugPanelToggle::OnUpdate() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Backquote) || ThirdFingerWentDown()) Toggle();
}

void DebugPanelToggle::Toggle() {
    if (engine::SceneObject* panel = _panel.Get()) panel->SetEnabled(!panel->enabledSelf());
}

bool DebugPanelToggle::ThirdFingerWentDown() const {
    const auto& touches = engine::Input::touches();
    const auto down = std::count_if(touches.begin(), touches.end(), [](const engine::Touch& t) {
        return t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
    });
    const auto began = std::count_if(touches.begin(), touches.end(), [](const engine::Touch& t) {
        return t.phase == engine::TouchPhase::Began;
    });
    // Only the frame that brings the count to three toggles; fingers that stay down do not again.
    return down >= kFingers && down - began < kFingers;
}

}  // namespace game
