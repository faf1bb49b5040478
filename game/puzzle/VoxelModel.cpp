#include "game/puzzle/VoxelModel.h"

#include <algorithm>

#include "game/ui/Storage.h"
#include "game/ui/UIController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace game {
namespace {
constexpr float kVoxelStagger = 0.002f;
constexpr float kRotateDelay = 3.0f;
constexpr float kTurnDegreesPerSecond = 90.0f;
}  // namespace

void VoxelModel::Start() {
    SetVoxels();
}

std::vector<engine::GameObject*> VoxelModel::Pieces() const {
    std::vector<engine::GameObject*> pieces;
    engine::GameObject* holder = _meshHolder.Get();
    if (!holder) return pieces;
    for (engine::Transform* child : holder->transform().children()) {
        engine::GameObject& c = child->gameObject();
        if (c.GetComponent<engine::MeshRenderer>()) {
            pieces.push_back(&c);
        } else {
            for (engine::Transform* grandchild : child->children())
                pieces.push_back(&grandchild->gameObject());
        }
    }
    return pieces;
}

engine::Vector3 VoxelModel::RestingPosition(const engine::Transform& voxel) const {
    const engine::Vector3 p = voxel.position();
    return {p.x, p.y - transform().position().y, p.z};
}

void VoxelModel::SetVoxels() {
    engine::GameObject* holder = _meshHolder.Get();
    if (!holder) return;
    for (engine::GameObject* voxel : Pieces()) {
        _voxels.push_back(voxel->handle());
        voxel->SetActive(false);
    }
    std::stable_sort(_voxels.begin(), _voxels.end(),
                     [](const engine::ObjectHandle& a, const engine::ObjectHandle& b) {
                         return a->transform().position().y < b->transform().position().y;
                     });
    holder->SetActive(true);
}

void VoxelModel::Update() {
    if (!_isRotating) return;
    if (engine::GameObject* holder = _meshHolder.Get()) {
        holder->transform().Rotate({0, kTurnDegreesPerSecond * engine::Time::deltaTime(), 0});
    }
}

void VoxelModel::ActivateVoxels(int count) {
    const int n = std::clamp(count, 0, static_cast<int>(_voxels.size()));
    for (int i = 0; i < n; ++i) {
        engine::GameObject* voxel = _voxels[static_cast<std::size_t>(i)].Get();
        voxel->SetActive(true);
        _activatedVoxels.push_back(voxel->handle());
        AnimateVoxel(voxel->transform(), static_cast<float>(i) * kVoxelStagger);
    }
    _voxels.erase(_voxels.begin(), _voxels.begin() + n);
    if (_voxels.empty()) Win();
}

void VoxelModel::AnimateVoxel(engine::Transform& voxel, float delay) {
    engine::Tweens::MoveY(voxel, RestingPosition(voxel).y, _fallingSpeed)
        .SetSpeedBased()
        .SetEase(engine::Ease::OutBounce)
        .SetDelay(delay);
}

void VoxelModel::Win() {
    Invoke(&VoxelModel::Rotate, kRotateDelay);
    OnWin.Invoke();
    if (auto* ui = UIController::Instance()) ui->DisableInGameUI();
}

void VoxelModel::CancelCelebration() {
    CancelInvoke(&VoxelModel::Rotate);
}

void VoxelModel::Rotate() {
    if (Storage* storage = Storage::Instance()) {
        if (engine::ParticleSystem* confetti = storage->confetti.Get()) {
            confetti->gameObject().SetActive(true);
            confetti->Play();
        }
    }
    _isRotating = true;
}

void VoxelModel::Complete() {
    for (const engine::ObjectHandle& handle : _voxels) {
        engine::GameObject* voxel = handle.Get();
        voxel->SetActive(true);
        _activatedVoxels.push_back(handle);
        AnimateVoxel(voxel->transform(), 0);
    }
    _voxels.clear();
    Win();
}

}  // namespace game
