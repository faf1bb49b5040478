/*
 * Plays one endless tween loop at a time on a hand image. Show, ShowAtUI and Tap each work out a
 * screen point, hand it to BeginAnimation, which resets the hand and ends the old loop, and then
 * store a new sequence in _sequence. That handle is also how Hide knows whether there is anything
 * to stop. The resting scale read in OnCreate is the base of every press and release.
 */
#include "game/feedback/Tutorial.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace game {

void Tutorial::OnCreate() {
    Singleton::OnCreate();
    // Read before a loop changes the scale; without a hand the default of 1 on each axis stays.
    if (const engine::RectTransform* hand = _hand.Get()) _initialScale = hand->transform().localScale();
}

void Tutorial::Show(const engine::Vector3& startPosition, const engine::Vector3& endPosition) {
    engine::Vector3 start;
    engine::Vector3 end;
    // Both points are converted before the hand is touched, so without a camera a running loop
    // carries on unchanged.
    if (!ToScreen(startPosition, start) || !ToScreen(endPosition, end)) return;
    engine::Transform* hand = BeginAnimation(engine::Vector3(start.x, start.y, 0));
    if (!hand) return;
    const float d = _duration;
    // Press, slide, release take a quarter, a half and a quarter of the duration: 0.25, 0.5 and
    // 0.25 s at 1 s. Restart then begins again at the start point instead of sliding back.
    _sequence =
        engine::Tweens::Sequence()
            .Append(engine::Tweens::Scale(*hand, PressedScale(), d * 0.25f).WithEase(engine::Ease::Linear))
            .Append(engine::Tweens::Move(*hand, engine::Vector3(end.x, end.y, 0), d * 0.5f)
                        .WithEase(engine::Ease::Linear))
            .Append(engine::Tweens::Scale(*hand, _initialScale, d * 0.25f).WithEase(engine::Ease::Linear))
            .Repeat(-1, engine::LoopType::Restart);
}

void Tutorial::ShowAtUI(const engine::Vector2& position) {
    engine::Transform* hand = BeginAnimation(engine::Vector3(position.x, position.y, 0));
    if (!hand) return;
    // Yoyo plays the press backwards on every second pass, which gives the release, so a full
    // pulse takes _duration.
    _sequence =
        engine::Tweens::Sequence()
            .Append(
                engine::Tweens::Scale(*hand, PressedScale(), _duration * 0.5f).WithEase(engine::Ease::Linear))
            .Repeat(-1, engine::LoopType::Yoyo);
}

void Tutorial::Tap(const engine::Vector3& position) {
    engine::Vector3 point;
    if (!ToScreen(position, point)) return;
    // The whole screen point, depth included, so the hand's z follows the point's distance.
    engine::Transform* hand = BeginAnimation(point);
    if (!hand) return;
    const float d = _duration;
    // The middle step scales to the size already reached, so it only holds the press. The parts
    // add up to 7/6 of the duration: at 1.2 s they last 0.4, 0.6 and 0.4 s.
    _sequence =
        engine::Tweens::Sequence()
            .Append(engine::Tweens::Scale(*hand, PressedScale(), d / 3.0f).WithEase(engine::Ease::Linear))
            .Append(engine::Tweens::Scale(*hand, PressedScale(), d / 2.0f).WithEase(engine::Ease::Linear))
            .Append(engine::Tweens::Scale(*hand, _initialScale, d / 3.0f).WithEase(engine::Ease::Linear))
            .Repeat(-1, engine::LoopType::Restart);
}

void Tutorial::Hide() {
    if (!_sequence.IsActive()) return;
    engine::RectTransform* hand = _hand.Get();
    if (hand) hand->transform().SetLocalScale(_initialScale);
    _sequence.Kill();
    _sequence = {};
    if (hand) hand->sceneObject().SetEnabled(false);
}

engine::Transform* Tutorial::BeginAnimation(const engine::Vector3& screenPoint) {
    engine::RectTransform* hand = _hand.Get();
    if (!hand) {
        engine::Debug::LogError("Tutorial: the hand is not set");
        return nullptr;
    }
    engine::Transform& t = hand->transform();
    t.SetPosition(screenPoint);
    hand->sceneObject().SetEnabled(true);
    // The previous loop may have been cut off while pressed, so the new one must not start from
    // the smaller scale.
    t.SetLocalScale(_initialScale);
    if (_sequence.IsActive()) _sequence.Kill();
    return &t;
}

bool Tutorial::ToScreen(const engine::Vector3& world, engine::Vector3& screen) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Debug::LogError("Tutorial: there is no main camera to place the hand with");
        return false;
    }
    screen = camera->WorldToScreenPoint(world);
    return true;
}

engine::Vector3 Tutorial::PressedScale() const {
    return _initialScale * _scaleFactor;
}

}  // namespace game
