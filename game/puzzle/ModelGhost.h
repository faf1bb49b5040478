#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handles.h"

namespace game {

class VoxelModel;

// A faint, see-through copy of the reward model where its voxels come to rest, so the player sees from
// the first move what the level builds. Each voxel the model pays hides its ghost. The ghost's cubes are
// its own children, outside the model's holder, so the model never counts them as voxels. It sits after
// the model in the level's tree: the model's pieces exist by the time it wakes.
class ModelGhost : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_model", _model);
        v("_tint", _tint);
        v("_tintAmount", _tintAmount);
        v("_alpha", _alpha);
    }

    void OnCreate() override;
    void OnUpdate() override;

    int ShownCount() const { return _shownCount; }

private:
    void HidePaid();

    engine::ComponentHandle<VoxelModel> _model;
    // Each ghost cube is its voxel's colour moved this far toward the tint, at this alpha.
    engine::Color _tint = engine::Color::white();
    float _tintAmount = 0.3f;
    float _alpha = 0.35f;

    // Voxels not yet paid, each with its ghost cube.
    std::vector<std::pair<engine::ObjectHandle, engine::ObjectHandle>> _waiting;
    int _paidSeen = 0;
    int _shownCount = 0;
};

}  // namespace game
