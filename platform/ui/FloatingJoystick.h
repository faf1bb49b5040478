#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handles.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPointerHandler.h"

namespace engine {

enum class JoystickAxes { Both = 0, Horizontal = 1, Vertical = 2 };

// An on-screen stick that appears where a touch starts inside its area. Its object is the area: give it a
// graphic that takes the pointer (a clear image will do). The background (a child) jumps to the touch and
// shows while the finger is down; the handle (the background's child) follows the finger within the
// background's radius. Values run from -1 to 1 and read 0 when released.
class FloatingJoystick : public Component, public UiPointerHandler {
public:
    ComponentHandle<RectTransform> background;
    ComponentHandle<RectTransform> handle;
    // How far the handle travels, as a fraction of the background's radius.
    float handleRange = 1;
    // Offsets shorter than this fraction of the radius read as 0.
    float deadZone = 0;
    JoystickAxes axisOptions = JoystickAxes::Both;
    // Snapped values are -1, 0 or 1: an axis reads 0 while the stick points within 22.5 degrees of the other
    // axis.
    bool snapX = false;
    bool snapY = false;

    template <class V>
    void Fields(V& v) {
        v("background", background);
        v("handle", handle);
        v("handleRange", handleRange);
        v("deadZone", deadZone);
        v("axisOptions", axisOptions);
        v("snapX", snapX);
        v("snapY", snapY);
    }

    void OnStart() override;

    float Horizontal() const;
    float Vertical() const;
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }

    void OnUiPress(const PointerEventData& pointer) override;
    void OnUiDrag(const PointerEventData& pointer) override;
    void OnUiRelease(const PointerEventData& pointer) override;

private:
    void Follow(Vector2 screen);
    float Snapped(float value, bool horizontal) const;

    Vector2 _input;
    bool _held = false;
};

}  // namespace engine
