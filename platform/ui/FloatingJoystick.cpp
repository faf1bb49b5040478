/*
 * Turns one held touch into a stick value. A press moves the background under the finger and shows
 * it, press and drag both go through Follow to update _input and the knob, and a release clears
 * the value and hides the background. Horizontal and Vertical read _input, snapping it on request,
 * so the knob shows the unsnapped offset.
 */
#include "platform/ui/FloatingJoystick.h"

#include <cmath>
#include <numbers>

#include "platform/engine/SceneObject.h"
#include "platform/ui/ScreenFrame.h"

namespace engine {

void FloatingJoystick::OnStart() {
    // A press may have come in before the first frame of a joystick made during the last one.
    if (RectTransform* bg = background.Get(); bg && !_held) bg->sceneObject().SetEnabled(false);
}

void FloatingJoystick::OnUiPress(const PointerEventData& pointer) {
    _held = true;
    if (RectTransform* bg = background.Get()) {
        // Keeps the background's depth while x and y jump to the touch.
        const float z = bg->transform().position().z;
        bg->transform().SetPosition({pointer.position.x, pointer.position.y, z});
        bg->sceneObject().SetEnabled(true);
    }
    Follow(pointer.position);
}

void FloatingJoystick::OnUiDrag(const PointerEventData& pointer) {
    Follow(pointer.position);
}

void FloatingJoystick::OnUiRelease(const PointerEventData&) {
    _held = false;
    _input = {};
    if (RectTransform* knob = handle.Get()) knob->SetAnchoredPosition({});
    if (RectTransform* bg = background.Get()) bg->sceneObject().SetEnabled(false);
}

void FloatingJoystick::Follow(Vector2 screen) {
    RectTransform* bg = background.Get();
    if (!bg) return;
    const ScreenFrame frame = ScreenFrame::Of(bg->transform());
    const Vector2 radius = bg->size() * 0.5f;
    // The radius is half the background's width, turned from its own units into screen pixels by
    // the frame's scale. Dividing by it makes an offset of length 1 reach the rim.
    const float pixelRadius = radius.x * frame.scaleX();
    // A background without width gives no radius to divide by; the last value then stays.
    if (pixelRadius <= 0) return;
    Vector2 offset = (screen - frame.origin) / pixelRadius;
    if (axisOptions == JoystickAxes::Horizontal) offset.y = 0;
    if (axisOptions == JoystickAxes::Vertical) offset.x = 0;
    const float length = offset.Magnitude();
    // The dead zone cuts off without rescaling: at 0.2, a length of 0.19 reads 0 and 0.25 stays
    // 0.25. Longer offsets than 1 keep their direction and are cut to the rim.
    if (length < deadZone)
        offset = {};
    else if (length > 1)
        offset = offset / length;
    _input = offset;
    if (RectTransform* knob = handle.Get())
        knob->SetAnchoredPosition({_input.x * radius.x * handleRange, _input.y * radius.x * handleRange});
}

// With both axes on, an input of (0.3, 0.9) lies about 71.6 degrees from the x axis, so horizontal
// reads 0 and vertical 1; (0.6, 0.6) lies at 45 degrees and both read 1.
float FloatingJoystick::Snapped(float value, bool horizontal) const {
    if (value == 0) return 0;
    if (axisOptions == JoystickAxes::Both) {
        // Degrees away from the x axis: 0 points sideways, 90 up or down.
        const float fromX =
            std::atan2(std::abs(_input.y), std::abs(_input.x)) * 180.0f / std::numbers::pi_v<float>;
        if (horizontal ? fromX > 67.5f : fromX < 22.5f) return 0;
    }
    return value > 0 ? 1.0f : -1.0f;
}

float FloatingJoystick::Horizontal() const {
    return snapX ? Snapped(_input.x, true) : _input.x;
}

float FloatingJoystick::Vertical() const {
    return snapY ? Snapped(_input.y, false) : _input.y;
}

}  // namespace engine
