#pragma once

#include "platform/engine/Singleton.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

// The pointing hand on the canvas: a looping tap, pulse or drag until it is replaced or hidden.
// The puzzle keeps the first-play tutorial's step in TutorialIndex.
class Tutorial : public engine::Singleton<Tutorial> {
public:
    // -1: no step shown. Written only by the puzzle.
    int TutorialIndex = -1;

    template <class V>
    void Fields(V& v) {
        v("_hand", _hand);
        v("_duration", _duration);
        v("_scaleFactor", _scaleFactor);
        v("TutorialIndex", TutorialIndex);
    }

    void OnCreate() override;

    // Loops a drag between the screen points of two world positions.
    void Show(const engine::Vector3& startPosition, const engine::Vector3& endPosition);
    // Loops a pulse at a screen point, used unchanged.
    void ShowAtUI(const engine::Vector2& position);
    // Loops a tap at the screen point of a world position.
    void Tap(const engine::Vector3& position);
    // Stops the animation and hides the hand; does nothing when no animation runs.
    void Hide();

private:
    // Places and shows the hand and stops the running animation; the hand's transform, or null when unset.
    engine::Transform* BeginAnimation(const engine::Vector3& screenPoint);
    bool ToScreen(const engine::Vector3& world, engine::Vector3& screen) const;
    engine::Vector3 PressedScale() const;

    engine::ComponentHandle<engine::RectTransform> _hand;
    float _duration = 1.0f;
    float _scaleFactor = 0.8f;
    engine::TweenHandle _sequence;
    engine::Vector3 _initialScale{1, 1, 1};
};

}  // namespace game
