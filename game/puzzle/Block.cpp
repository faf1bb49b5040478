/*
 * Plays a block's movements as tweens and ends its life with a particle burst. Move and Jump keep
 * their tween handles, so the next movement can complete the last one, while the spawn and destroy
 * timelines run without a stored handle. Callbacks that fire later capture a ComponentHandle and
 * look the block up again, because it may have been destroyed in the meantime. Initialize has to
 * come before the spawn animation lands, since it fetches the camera used there.
 */
#include "game/puzzle/Block.h"

#include "game/feedback/CameraController.h"
#include "platform/engine/SceneObject.h"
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

// The block's animations keep an even pace; their shape comes from the timeline.
engine::TweenHandle Linear(engine::TweenHandle tween) {
    return tween.WithEase(Ease::Linear);
}

// Completing puts the block at the tween's end, so the next movement starts from the place it was
// meant to reach, not from mid-flight.
void CompleteIfRunning(const engine::TweenHandle& tween) {
    if (tween.IsActive()) tween.Complete();
}

void PlayLevelled(const engine::ComponentHandle<engine::ParticleSystem>& particle) {
    if (engine::ParticleSystem* p = particle.Get()) {
        // The block may have turned over by the time it lands; resetting the rotation keeps the
        // dust upright.
        p->transform().SetRotation(engine::Quaternion::identity());
        p->Play();
    }
}
}  // namespace

void Block::Initialize(const engine::Color& color) {
    _cameraController = CameraController::Request();
    _color = color;
    if (engine::ParticleSystem* burst = destroyParticle.Get()) {
        // Colours the one particle system this search returns; further ones below the burst keep
        // their own colour.
        if (auto* particles = burst->sceneObject().FindInChildren<engine::ParticleSystem>(true)) {
            particles->material.color = color;
        }
    }
    if (engine::MeshRenderer* renderer = _meshRenderer.Get()) renderer->material.color = color;
}

void Block::SetSymbol(int colorIndex, bool shown) {
    // Kept even when the symbol is hidden, so ShowSymbol can draw it later without being told the
    // colour again.
    _colorIndex = colorIndex;
    ShowSymbol(shown);
}

void Block::ShowSymbol(bool shown) {
    engine::MeshRenderer* renderer = _meshRenderer.Get();
    if (!renderer) return;
    renderer->symbol = shown ? Symbol() : engine::MeshRenderer::kNoSymbol;
}

int Block::Symbol() const {
    // Indices past the last symbol wrap round: index kSymbolCount gives symbol 0 again, so two
    // colours that far apart share a symbol.
    return _colorIndex >= 0 ? _colorIndex % engine::MeshRenderer::kSymbolCount : engine::MeshRenderer::kNoSymbol;
}

void Block::CompleteRunningTweens() {
    CompleteIfRunning(_jumpTween);
    CompleteIfRunning(_moveTween);
}

void Block::Move(const engine::Vector3& position) {
    CompleteRunningTweens();
    // SpeedBased makes the third argument a speed instead of a duration: 5 units at the default
    // speed of 10 take half a second.
    _moveTween = Tweens::Move(transform(), position, _speed).SpeedBased().WithEase(Ease::Linear);
}

void Block::Jump(const engine::Vector3& position, float timeMultiplier) {
    // Has to come before the position and angles are read, since completing a tween changes both.
    CompleteRunningTweens();
    engine::Transform& t = transform();
    const engine::Vector3 angles = t.eulerAngles();
    // A hop of 15 units with multiplier 10 takes 15 x 10 / 75 = 2 seconds.
    const float duration =
        engine::Vector3::Distance(t.position(), position) * timeMultiplier / kJumpTimeDivisor;
    // From angles (0, 90, 0) the turn ends at (0, 270, 180); x ends at 0 whatever it was.
    const engine::Vector3 turnedOver{0, angles.y + 180.0f, angles.z + 180.0f};
    const engine::ComponentHandle<Block> self(this);
    _jumpTween =
        Tweens::Sequence()
            // Half a turn over while it flies one arc onto the place.
            .Insert(0.0f, Linear(Tweens::LocalRotate(t, turnedOver, duration, engine::RotateMode::FullAngle)))
            .Insert(0.0f, Linear(Tweens::Jump(t, position, kJumpPower, 1, duration)))
            // The landing: dust.
            .AppendCall([self] {
                if (Block* block = self.Get()) block->Land();
            });
}

void Block::Land() {
    PlayLevelled(groundParticle);
}

void Block::PlaySpawnAnimation() {
    engine::Transform& t = transform();
    const engine::ComponentHandle<Block> self(this);
    // Each stage starts where the one before ends: 0.1 + 0.2 = 0.3, then 0.325, 0.375 and 0.4,
    // with the last ending at 0.6 seconds. Changing one duration means moving the start of all
    // later stages, the landing call included.
    Tweens::Sequence()
        // Up out of the holder, stretched.
        .Insert(0.0f, Linear(Tweens::LocalMoveY(t, 1.3f, 0.1f)))
        .Insert(0.0f, Linear(Tweens::ScaleY(t, 4.0f, 0.1f)))
        // On up while the stretch relaxes, turning half round.
        .Insert(0.1f, Linear(Tweens::LocalMoveY(t, 2.6f, 0.2f)))
        .Insert(0.1f, Linear(Tweens::ScaleY(t, 1.0f, 0.2f)))
        .Insert(0.1f, Linear(Tweens::LocalRotate(t, {0, 180, 0}, 0.2f, engine::RotateMode::FullAngle)))
        // Stretched again, and the drop back to the holder.
        .Insert(0.3f, Linear(Tweens::LocalMoveY(t, 1.3f, 0.025f)))
        .Insert(0.3f, Linear(Tweens::ScaleY(t, 4.0f, 0.025f)))
        .Insert(0.325f, Linear(Tweens::LocalMoveY(t, 0.0f, 0.05f)))
        .Insert(0.325f, Linear(Tweens::ScaleY(t, 1.0f, 0.05f)))
        // The landing: dust and a short camera punch, a squash, then the spring back.
        .InsertCall(0.375f,
                        [self] {
                            Block* block = self.Get();
                            if (!block) return;
                            PlayLevelled(block->groundParticle);
                            if (CameraController* camera = block->_cameraController.Get())
                                camera->FovShake(59.5f, 0.05f);
                        })
        .Insert(0.375f, Linear(Tweens::ScaleY(t, 0.5f, 0.025f)))
        .Insert(0.4f, Linear(Tweens::ScaleY(t, 1.0f, 0.2f)));
}

void Block::SelfDestroy(float delay) {
    const engine::ComponentHandle<Block> self(this);
    // Never inside this call: the burst waits for the frames to come, also for a delay of 0.
    Tweens::Sequence().AppendWait(delay).AppendCall([self] {
        if (Block* block = self.Get()) block->Burst();
    });
}

void Block::Burst() {
    if (engine::MeshRenderer* renderer = _meshRenderer.Get()) renderer->enabled = false;
    if (engine::ParticleSystem* burst = destroyParticle.Get()) {
        // Detached before the block is destroyed, or the burst would go with it; the world
        // position is kept. A block without a burst is simply removed.
        burst->transform().SetParent(nullptr, true);
        burst->transform().SetRotation(engine::Quaternion::Euler({270, 0, 0}));
        burst->Play();
    }
    engine::Destroy(sceneObject());
}

void Block::SetOutline(bool active) {
    if (engine::Outline* outline = _highlightEffect.Get()) outline->SetHighlighted(active);
}

}  // namespace game
