#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handles.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class MeshRenderer;
class Outline;
class ParticleSystem;
}  // namespace engine

namespace game {

class CameraController;

// One coloured piece of the board. It knows its colour and how to show itself (glide, hop, drop in,
// outline, burst); which block goes where is decided by its slot and the puzzle controller.
class Block : public engine::Component {
public:
    engine::ComponentHandle<engine::ParticleSystem> groundParticle;
    engine::ComponentHandle<engine::ParticleSystem> destroyParticle;

    template <class V>
    void Fields(V& v) {
        v("_meshRenderer", _meshRenderer);
        v("_highlightEffect", _highlightEffect);
        v("groundParticle", groundParticle);
        v("destroyParticle", destroyParticle);
        v("_speed", _speed);
    }

    const engine::Color& Color() const { return _color; }

    // Stores the colour and paints the block and its burst with it.
    void Initialize(const engine::Color& color);
    // The block's colour as an index of its slot's palette gives its symbol, drawn when `shown`.
    void SetSymbol(int colorIndex, bool shown);
    void ShowSymbol(bool shown);
    // The symbol its colour gives it (drawn or not), or MeshRenderer::kNoSymbol before it has one.
    int Symbol() const;
    // Glides to a world position at _speed units per second.
    void Move(const engine::Vector3& position);
    // Hops to a world position, turning over on the way; longer for a larger multiplier.
    void Jump(const engine::Vector3& position, float timeMultiplier);
    // The drop-in of a newly added block, in coordinates local to its slot's block holder.
    void PlaySpawnAnimation();
    // After `delay` seconds, bursts and removes the block.
    void SelfDestroy(float delay);
    void SetOutline(bool active);

private:
    // Move and Jump never overlap: whichever is called first finishes what the other left running.
    void CompleteRunningTweens();
    void Land();
    void Burst();

    engine::ComponentHandle<engine::MeshRenderer> _meshRenderer;
    engine::ComponentHandle<engine::Outline> _highlightEffect;
    float _speed = 10.0f;

    engine::ComponentHandle<CameraController> _cameraController;
    engine::TweenHandle _moveTween;
    // The hop's whole timeline: the turn, the arc and the landing.
    engine::TweenHandle _jumpTween;
    engine::Color _color;
    int _colorIndex = -1;
};

}  // namespace game
