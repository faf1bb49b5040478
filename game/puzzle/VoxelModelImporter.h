#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
struct VoxModel;
}

namespace game {

// Turns a .vox file into the voxels of a reward model: when its object wakes, every filled cell becomes
// a child with a cube renderer in the palette's colour. The model stands on the object's origin, centred
// in x and z, one cell `voxelSize` world units wide.
class VoxelModelImporter : public engine::Component {
public:
    // Relative to the data folder, e.g. "models/cat.vox".
    std::string file;
    float voxelSize = 0.25f;

    template <class V>
    void Fields(V& v) {
        v("file", file);
        v("voxelSize", voxelSize);
    }

    void OnCreate() override;

    // The file's model, read once per engine and shared; nullptr after logging why it cannot be read.
    static const engine::VoxModel* LoadModel(const std::string& file);
};

}  // namespace game
