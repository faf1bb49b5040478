/*
 * Shows the unfinished part of a voxel model as tinted ghost cubes. OnCreate pairs each voxel that
 * has a renderer with a cube at its resting position, and OnUpdate has HidePaid drop pairs as the
 * model's activated count changes. _waiting thus holds the ghosts still to be hidden, and
 * _shownCount follows its size.
 */
#include "game/puzzle/ModelGhost.h"

#include <algorithm>

#include "game/puzzle/VoxelModel.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void ModelGhost::OnCreate() {
    const VoxelModel* model = _model.Get();
    if (!model) return;
    for (engine::SceneObject* voxel : model->Pieces()) {
        const auto* renderer = voxel->Find<engine::MeshRenderer>();
        if (!renderer) continue;
        engine::SceneObject& cube = engine::SceneObject::Create("Ghost", &transform());
        cube.transform().SetPosition(model->RestingPosition(voxel->transform()));
        cube.transform().SetRotation(voxel->transform().rotation());
        // A world scale set as a local one: the sizes match as long as this object and its parents
        // are unscaled.
        cube.transform().SetLocalScale(voxel->transform().lossyScale());
        auto& ghost = cube.AddComponent<engine::MeshRenderer>();
        ghost.mesh = renderer->mesh;
        ghost.material.color = engine::Color::Lerp(renderer->material.color, _tint, _tintAmount);
        ghost.material.color.a = _alpha;
        _waiting.emplace_back(voxel->handle(), cube.handle());
    }
    _shownCount = static_cast<int>(_waiting.size());
}

void ModelGhost::OnUpdate() {
    const VoxelModel* model = _model.Get();
    // Payments are rare next to frames: look at the voxels only when the model has paid more.
    if (!model || model->ActivatedVoxelCount() == _paidSeen) return;
    _paidSeen = model->ActivatedVoxelCount();
    HidePaid();
}

void ModelGhost::HidePaid() {
    std::erase_if(_waiting, [](const auto& pair) {
        const engine::SceneObject* voxel = pair.first.Get();
        // A voxel still disabled keeps its ghost; one that is enabled or already destroyed loses
        // it.
        if (voxel && !voxel->enabledSelf()) return false;
        if (engine::SceneObject* ghost = pair.second.Get()) ghost->SetEnabled(false);
        return true;
    });
    _shownCount = static_cast<int>(_waiting.size());
}

}  // namespace game
