/*
 * Hides the model's voxels at the start, sorted from lowest to highest, and gives them out from
 * the front of that list as payments come in. A paid voxel's handle passes from the hidden list to
 * the activated one while a tween drops it into place. Once the hidden list is empty the win is
 * raised, and a delayed call then starts the confetti and the turn. The start must have filled the
 * list before a payment comes, because an empty list counts as a finished model.
 */
#include "game/puzzle/VoxelModel.h"

#include <algorithm>

#include "game/ui/PreferencesController.h"
#include "game/ui/Storage.h"
#include "game/ui/UIController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace game {
namespace {
// Seconds between the starts of two falls in one payment: the voxel at index 50 sets off 0.1 s
// after the first.
constexpr float kVoxelStagger = 0.002f;
constexpr float kRotateDelay = 3.0f;
constexpr float kTurnDegreesPerSecond = 90.0f;
}  // namespace

void VoxelModel::OnStart() {
    SetVoxels();
}

std::vector<engine::SceneObject*> VoxelModel::Pieces() const {
    std::vector<engine::SceneObject*> pieces;
    engine::SceneObject* holder = _meshHolder.Get();
    if (!holder) return pieces;
    for (engine::Transform* child : holder->transform().children()) {
        engine::SceneObject& c = child->sceneObject();
        if (c.Find<engine::MeshRenderer>()) {
            pieces.push_back(&c);
        } else {
            for (engine::Transform* grandchild : child->children())
                pieces.push_back(&grandchild->sceneObject());
        }
    }
    return pieces;
}

engine::Vector3 VoxelModel::RestingPosition(const engine::Transform& voxel) const {
    // Worked out from where the voxel stands now: at height 7 under a model at height 5 it rests
    // at 2. Ask before the fall, since afterwards the model's height would be taken off a second
    // time.
    const engine::Vector3 p = voxel.position();
    return {p.x, p.y - transform().position().y, p.z};
}

void VoxelModel::SetVoxels() {
    engine::SceneObject* holder = _meshHolder.Get();
    if (!holder) return;
    std::vector<engine::SceneObject*> pieces = Pieces();
    // The stable sort leaves voxels of equal height in tree order, so a layer fills in the same
    // order on each build.
    std::stable_sort(pieces.begin(), pieces.end(), [](const engine::SceneObject* a, const engine::SceneObject* b) {
        return a->transform().position().y < b->transform().position().y;
    });
    for (engine::SceneObject* voxel : pieces) {
        _voxels.push_back(voxel->handle());
        voxel->SetEnabled(false);
    }
    // Enabled only after its voxels are switched off, so the finished model does not show before
    // it is earned.
    holder->SetEnabled(true);
}

void VoxelModel::OnUpdate() {
    // Reduced motion holds the model still, also when it is switched on during the turn.
    if (!_isRotating || MotionReduced()) return;
    if (engine::SceneObject* holder = _meshHolder.Get()) {
        holder->transform().Rotate({0, kTurnDegreesPerSecond * engine::Time::deltaTime(), 0});
    }
}

void VoxelModel::ActivateVoxels(int count) {
    // With 4 voxels hidden, a count of 10 pays 4 and wins; a negative count pays none.
    const int n = std::clamp(count, 0, static_cast<int>(_voxels.size()));
    for (int i = 0; i < n; ++i) {
        // The model's own pieces; one gone is a fault, logged and skipped.
        engine::SceneObject* voxel = _voxels[static_cast<std::size_t>(i)].Checked();
        if (!voxel) continue;
        voxel->SetEnabled(true);
        _activatedVoxels.push_back(voxel->handle());
        AnimateVoxel(voxel->transform(), static_cast<float>(i) * kVoxelStagger);
    }
    // The whole paid range goes, including handles whose voxel is gone, so a missing piece cannot
    // hold up the win.
    _voxels.erase(_voxels.begin(), _voxels.begin() + n);
    if (_voxels.empty()) Win();
}

void VoxelModel::AnimateVoxel(engine::Transform& voxel, float delay) {
    engine::Tweens::MoveY(voxel, RestingPosition(voxel).y, _fallingSpeed)
        .SpeedBased()
        .WithEase(engine::Ease::OutBounce)
        .WithDelay(delay);
}

void VoxelModel::Win() {
    // Scheduled before the event is raised, so a listener that calls CancelCelebration finds the
    // call there to cancel.
    CallLater(&VoxelModel::Rotate, kRotateDelay);
    OnWin.Raise();
    if (auto* ui = UIController::Instance()) ui->DisableInGameUI();
}

void VoxelModel::CancelCelebration() {
    CancelCall(&VoxelModel::Rotate);
}

void VoxelModel::Rotate() {
    // With reduced motion no confetti is thrown; the call keeps its time all the same.
    Storage* storage = MotionReduced() ? nullptr : Storage::Instance();
    if (storage) {
        if (engine::ParticleSystem* confetti = storage->confetti.Get()) {
            confetti->sceneObject().SetEnabled(true);
            confetti->Play();
        }
    }
    // Set under reduced motion too: OnUpdate tests the preference each frame, so the turn begins
    // if the preference is switched off later.
    _isRotating = true;
}

void VoxelModel::Complete() {
    for (const engine::ObjectHandle& handle : _voxels) {
        engine::SceneObject* voxel = handle.Checked();
        if (!voxel) continue;
        voxel->SetEnabled(true);
        _activatedVoxels.push_back(handle);
        AnimateVoxel(voxel->transform(), 0);
    }
    // Emptied before the win, so listeners already read a hidden count of 0.
    _voxels.clear();
    Win();
}

}  // namespace game
