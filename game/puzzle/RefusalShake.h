#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// The answer a slot's lane gives to a refused tap: a short sideways shake, tinted, that fades back to the
// lane's own place and colour. Added to the lane the first time it is needed.
class RefusalShake : public engine::Component {
public:
    static constexpr float kDuration = 0.35f;

    // Starts again from the lane's rest if a shake is still running.
    void Play(engine::MeshRenderer& lane);
    bool IsPlaying() const;

private:
    // 0 at the start of the shake, 1 at rest.
    void Apply(float progress);

    engine::TweenHandle _tween;
    engine::Vector3 _restPosition;
    engine::Color _restColor;
    float _progress = 1;
};

}  // namespace game
