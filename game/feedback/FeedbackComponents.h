#pragma once

namespace game {

// Registers the camera, haptics, tutorial hand, star, sound and money burst components with their fields and bindable methods.
void RegisterFeedbackComponents();

}  // namespace game
