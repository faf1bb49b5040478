#pragma once

#include <string>
#include <vector>

#include "platform/engine/Handles.h"
#include "platform/ui/UiRect.h"

namespace engine {
class SceneObject;
class Text;
}

namespace game {

// One control a player reads or taps, where it is on the screen now.
struct ScreenControl {
    // Its path below its canvas, "HUD/Money".
    std::string name;
    // Screen pixels, origin at the bottom left, as taps are given.
    engine::UiRect rect;
    // The button, or the label or its box.
    engine::ObjectHandle object;
    // A button (else a label or a label's box).
    bool button = false;
    // The height of the smallest letter it shows, in screen pixels; 0 when it shows none.
    float textSize = 0;
};

// The controls on the screen now, back to front: every button, and every label outside a button. A label
// alone in a box of its own (an image holding no other control, like the level badge or the money counter)
// is reported as that box, with its icon. A control counts when part of it lies on the screen and no
// opaque panel drawn after it covers all of it.
std::vector<ScreenControl> VisibleControls();
// An object's path below its canvas, as controls are named: "HUD/Assist/UndoButton".
std::string PathBelowCanvas(const engine::SceneObject& object);

// One label a player can read now.
struct ScreenText {
    // Its own path below its canvas, "HUD/Money/Text".
    std::string name;
    // As it reads, without mark-up.
    std::string text;
    // The label itself, for what its layout draws.
    engine::Text* label = nullptr;
};

// Every label on the screen now with text a player can read (inside buttons too), back to front, by the
// same rule as the controls: drawn with some opacity, partly on the screen, not under an opaque panel.
std::vector<ScreenText> VisibleTexts();

}  // namespace game
