#include "game/puzzle/RefusalShake.h"

#include <cmath>
#include <numbers>

#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"

namespace game {
namespace {
// Three swings left and right, a fifth of a block wide, dying away.
constexpr float kSwings = 3.0f;
constexpr float kAmplitude = 0.2f;
const engine::Color kTint{1.0f, 0.35f, 0.3f, 1.0f};

engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void RefusalShake::Play(engine::MeshRenderer& lane) {
    // A shake still running ends at rest first, so the rest is never taken from a shaken lane.
    if (_tween.IsActive()) _tween.Complete();
    _restPosition = transform().localPosition();
    _restColor = lane.material.color;
    _progress = 0;
    Apply(0);
    _tween = engine::Tweens::To(
                 *this, [](const RefusalShake& s) { return s._progress; },
                 [](RefusalShake& s, float v) { s.Apply(v); }, 1.0f, kDuration)
                 .WithEase(engine::Ease::Linear);
}

bool RefusalShake::IsPlaying() const {
    return _tween.IsActive();
}

void RefusalShake::Apply(float progress) {
    _progress = progress;
    const float swing = std::sin(progress * kSwings * 2.0f * std::numbers::pi_v<float>) * (1.0f - progress);
    transform().SetLocalPosition(_restPosition + engine::Vector3(kAmplitude * swing, 0, 0));
    if (auto* lane = Find<engine::MeshRenderer>()) lane->material.color = Mix(kTint, _restColor, progress);
}

}  // namespace game
