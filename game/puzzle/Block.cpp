#include "game/puzzle/Block.h"

#include "game/feedback/CameraController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace game {
namespace {
using engine::Ease;
using engine::Tweens;

// A hop takes its distance x timeMultiplier / 75 seconds.
constexpr float kJumpTimeDivisor = 75.0f;
constexpr float kJumpPower = 2.0f;

void CompleteIfRunning(const engine::TweenHandle& tween) {
    if (tween.IsActive()) tween.Complete();
}

void PlayLevelled(const engine::ComponentHandle<engine::ParticleSystem>& particle) {
    if (engine::ParticleSystem* p = particle.Get()) {
        p->transform().SetRotation(engine::Quaternion::identity());
        p->Play();
    }
}
}  // namespace

void Block::Initialize(const engine::Color& color) {
    _cameraController = CameraController::Request();
    _color = color;
    if (engine::ParticleSystem* burst = destroyParticle.Get()) {
        if (auto* particles = burst->gameObject().GetComponentInChildren<engine::ParticleSystem>(true)) {
            particles->material.color = color;
        }
    }
    if (engine::MeshRenderer* renderer = _meshRenderer.Get()) renderer->material.color = color;
}

void Block::SetSymbol(int colorIndex, bool shown) {
    _colorIndex = colorIndex;
    ShowSymbol(shown);
}

void Block::ShowSymbol(bool shown) {
    engine::MeshRenderer* renderer = _meshRenderer.Get();
    if (!renderer) return;
    renderer->symbol = shown && _colorIndex >= 0 ? _colorIndex % engine::MeshRenderer::kSymbolCount
                                                 : engine::MeshRenderer::kNoSymbol;
}

void Block::CompleteRunningTweens() {
    CompleteIfRunning(_rotateTween);
    CompleteIfRunning(_jumpTween);
    CompleteIfRunning(_moveTween);
}

void Block::Move(const engine::Vector3& position) {
    CompleteRunningTweens();
    _moveTween = Tweens::Move(transform(), position, _speed).SetSpeedBased().SetEase(Ease::Linear);
}

void Block::Jump(const engine::Vector3& position, float timeMultiplier) {
    CompleteRunningTweens();
    engine::Transform& t = transform();
    const engine::Vector3 angles = t.eulerAngles();
    const float duration =
        engine::Vector3::Distance(t.position(), position) * timeMultiplier / kJumpTimeDivisor;
    _rotateTween = Tweens::LocalRotate(t, {0, angles.y + 180.0f, angles.z + 180.0f}, duration,
                                       engine::RotateMode::FullAngle)
                       .SetEase(Ease::Linear);
    const engine::ComponentHandle<Block> self(this);
    _jumpTween = Tweens::Jump(t, position, kJumpPower, 1, duration).SetEase(Ease::Linear).OnComplete([self] {
        if (Block* block = self.Get()) block->Land();
    });
}

void Block::Land() {
    PlayLevelled(groundParticle);
}

void Block::PlaySpawnAnimation() {
    engine::Transform& t = transform();
    const engine::ComponentHandle<Block> self(this);
    // The landing: a squash with dust and a short camera punch, then the spring back.
    auto land = [self] {
        Block* block = self.Get();
        if (!block) return;
        Tweens::ScaleY(block->transform(), 0.5f, 0.025f).SetEase(Ease::Linear).OnComplete([self] {
            if (Block* b = self.Get()) Tweens::ScaleY(b->transform(), 1.0f, 0.2f).SetEase(Ease::Linear);
        });
        PlayLevelled(block->groundParticle);
        if (CameraController* camera = block->_cameraController.Get()) camera->FovShake(59.5f, 0.05f);
    };
    // The stretched drop back to the holder.
    auto drop = [self, land] {
        Block* block = self.Get();
        if (!block) return;
        Tweens::LocalMoveY(block->transform(), 0.0f, 0.05f).SetEase(Ease::Linear);
        Tweens::ScaleY(block->transform(), 1.0f, 0.05f).SetEase(Ease::Linear).OnComplete(land);
    };
    // On up while the stretch relaxes.
    auto rise = [self] {
        Block* block = self.Get();
        if (!block) return;
        Tweens::LocalMoveY(block->transform(), 2.6f, 0.2f).SetEase(Ease::Linear);
        Tweens::ScaleY(block->transform(), 1.0f, 0.2f).SetEase(Ease::Linear);
    };
    Tweens::LocalMoveY(t, 1.3f, 0.1f).SetEase(Ease::Linear);
    Tweens::ScaleY(t, 4.0f, 0.1f).SetEase(Ease::Linear).OnComplete(rise);
    Tweens::LocalRotate(t, {0, 180, 0}, 0.2f, engine::RotateMode::FullAngle)
        .SetEase(Ease::Linear)
        .SetDelay(0.1f);
    Tweens::LocalMoveY(t, 1.3f, 0.025f).SetEase(Ease::Linear).SetDelay(0.3f);
    Tweens::ScaleY(t, 4.0f, 0.025f).SetEase(Ease::Linear).SetDelay(0.3f).OnComplete(drop);
}

void Block::SelfDestroy(float delay) {
    const engine::ComponentHandle<Block> self(this);
    // A zero-length scale tween serves as the timer, so the burst never happens inside this call.
    Tweens::Scale(transform(), engine::Vector3::one(), 0)
        .SetEase(Ease::Linear)
        .SetDelay(delay)
        .OnComplete([self] {
            if (Block* block = self.Get()) block->Burst();
        });
}

void Block::Burst() {
    if (engine::MeshRenderer* renderer = _meshRenderer.Get()) renderer->enabled = false;
    if (engine::ParticleSystem* burst = destroyParticle.Get()) {
        burst->transform().SetParent(nullptr, true);
        burst->transform().SetRotation(engine::Quaternion::Euler({270, 0, 0}));
        burst->Play();
    }
    engine::Destroy(gameObject());
}

void Block::SetOutline(bool active) {
    if (engine::Outline* outline = _highlightEffect.Get()) outline->SetHighlighted(active);
}

}  // namespace game
