#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace engine {

class RectTransform;

// Where an element sits while the screen is sideways (Screen::sideways): its RectTransform holds the
// upright place, this the sideways one. The canvas swaps them when the screen turns; never on an element a
// tween moves.
class SidewaysRect : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    template <class V>
    void Fields(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
    }

    void OnCreate() override;
    // Puts the element in its sideways or its upright place.
    void Follow(bool sideways);

private:
    struct Place {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    static Place Read(const RectTransform& rect);
    static void Write(RectTransform& rect, const Place& place);

    std::optional<Place> _upright;
    bool _sideways = false;
};

}  // namespace engine
