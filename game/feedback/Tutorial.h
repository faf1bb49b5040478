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
    // The first-play steps TutorialIndex holds, in the order they show.
    static constexpr int kNoStep = -1;
    static constexpr int kTapFirstSlot = 0;  // the hand taps a slot whose top matches another's
    static constexpr int kTapPairSlot = 1;   // then that other slot
    static constexpr int kTapAddBlocks = 2;  // then the add-block button

    // One of the steps above. Written only by the puzzle.
    int TutorialIndex = kNoStep;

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
