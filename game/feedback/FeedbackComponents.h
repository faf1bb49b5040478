#pragma once

namespace game {

// Registers the camera, haptics, tutorial hand and star components with their fields and bindable methods.
void RegisterFeedbackComponents();

}  // namespace game
