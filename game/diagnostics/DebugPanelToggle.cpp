#include "game/diagnostics/DebugPanelToggle.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"

namespace game {
namespace {
constexpr int kFingers = 3;
}  // namespace

void DebugPanelToggle::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::BackQuote) || ThirdFingerWentDown()) Toggle();
}

void DebugPanelToggle::Toggle() {
    if (engine::GameObject* panel = _panel.Get()) panel->SetActive(!panel->activeSelf());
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
