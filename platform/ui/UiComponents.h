#pragma once

namespace engine {

// Registers the canvas, rect transform, image, text, button, input field and floating joystick.
void RegisterUiComponents();

}  // namespace engine
