/*
 * Checks a model against its rules and words the first one broken. The reader runs this before it
 * hands a model out, the writer before it produces a byte.
 */
#include "platform/vox/VoxModel.h"

namespace engine {

namespace {

std::string Describe(const Voxel& voxel, std::size_t index) {
    return "voxel " + std::to_string(index) + " at (" + std::to_string(voxel.x) + ", " +
           std::to_string(voxel.y) + ", " + std::to_string(voxel.z) + ")";
}

}  // namespace

std::optional<std::string> VoxModel::FindFault() const {
    for (int size : {sizeX, sizeY, sizeZ}) {
        if (size < 1 || size > kMaxSize) {
            return "model size " + std::to_string(sizeX) + " x " + std::to_string(sizeY) + " x " +
                   std::to_string(sizeZ) + " is outside 1 to " + std::to_string(kMaxSize);
        }
    }
    // The size check above keeps this at no more than 256 * 256 * 256 = 16,777,216 flags.
    std::vector<bool> filled(static_cast<std::size_t>(sizeX) * sizeY * sizeZ, false);
    for (std::size_t i = 0; i < voxels.size(); ++i) {
        const Voxel& voxel = voxels[i];
        if (voxel.x >= sizeX || voxel.y >= sizeY || voxel.z >= sizeZ) {
            return Describe(voxel, i) + " lies outside the model";
        }
        if (voxel.colorIndex == 0) {
            return Describe(voxel, i) + " has colour index 0, which means empty";
        }
        // Numbers the cells along x, then z, then y: in a 2 x 3 x 4 model, (1, 2, 3) gives (2 * 4
        // + 3) * 2 + 1 = 23, the last of 24. Without the bounds check before it, a voxel outside
        // could index past the vector.
        const std::size_t cell = (static_cast<std::size_t>(voxel.y) * sizeZ + voxel.z) * sizeX + voxel.x;
        if (filled[cell]) {
            return Describe(voxel, i) + " fills a cell that is already filled";
        }
        filled[cell] = true;
    }
    return std::nullopt;
}

}  // namespace engine
