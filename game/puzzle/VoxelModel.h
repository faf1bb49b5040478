#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handles.h"
#include "platform/engine/Vector3.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

// The level's reward: a model of many small cubes that builds itself up from the bottom as slots are
// cleared. Paying its last voxel wins the level; a few seconds later the finished model turns amid
// confetti.
class VoxelModel : public engine::Component {
public:
    // Raised once the last voxel has been paid (again by any payment after that).
    engine::GameEvent OnWin;

    template <class V>
    void Fields(V& v) {
        v("_meshHolder", _meshHolder);
        v("_fallingSpeed", _fallingSpeed);
    }

    void OnStart() override;
    void OnUpdate() override;

    // Shows and drops the `count` lowest voxels still hidden; credit beyond the last voxel is dropped.
    void ActivateVoxels(int count);
    // Developer action: pays every voxel still hidden at once.
    void Complete();
    // Drops the turn and confetti that the completion scheduled.
    void CancelCelebration();

    int HiddenVoxelCount() const { return static_cast<int>(_voxels.size()); }
    int ActivatedVoxelCount() const { return static_cast<int>(_activatedVoxels.size()); }
    bool IsRotating() const { return _isRotating; }

    // The model's voxels in the order of its tree: each child of the holder that carries a mesh
    // renderer, and every child of one that does not.
    std::vector<engine::SceneObject*> Pieces() const;
    // Where a voxel comes to rest once paid: straight below, by the model's own world height.
    engine::Vector3 RestingPosition(const engine::Transform& voxel) const;

private:
    void SetVoxels();
    void AnimateVoxel(engine::Transform& voxel, float delay);
    void Win();
    void Rotate();

    engine::ObjectHandle _meshHolder;
    float _fallingSpeed = 10.0f;

    std::vector<engine::ObjectHandle> _voxels;
    std::vector<engine::ObjectHandle> _activatedVoxels;
    bool _isRotating = false;
};

}  // namespace game
