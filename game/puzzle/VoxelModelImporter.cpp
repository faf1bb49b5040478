/*
 * Builds a reward model out of a voxel file, one cube child for each voxel the file holds. On
 * creation the component asks LoadModel for the data, which comes from a cache shared across the
 * engine or is resolved, read and stored there. When loading fails the reason is logged and the
 * object simply gets no children.
 */
#include "game/puzzle/VoxelModelImporter.h"

#include <map>
#include <memory>

#include "platform/engine/Assets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DocumentError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vox/VoxReader.h"

namespace game {
namespace {

// Restarts rebuild the level from its template, so each file is read once per engine.
class VoxModelCache : public engine::EngineService {
public:
    // Keyed by the file name as the component gives it, not by the resolved path. Entries are not
    // removed here, so the pointers LoadModel hands out last as long as this service.
    std::map<std::string, std::unique_ptr<engine::VoxModel>, std::less<>> models;
};

// Maps channels of 0 to 255 onto 0 to 1, so 51 becomes 0.2.
engine::Color ToColor(const engine::VoxColor& c) {
    return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f,
            static_cast<float>(c.b) / 255.0f, static_cast<float>(c.a) / 255.0f};
}

}  // namespace

const engine::VoxModel* VoxelModelImporter::LoadModel(const std::string& file) {
    auto& cache = engine::Engine::Current()->Service<VoxModelCache>();
    if (const auto it = cache.models.find(file); it != cache.models.end()) return it->second.get();
    std::filesystem::path path;
    try {
        path = engine::Assets::Resolve(file);
    } catch (const engine::DocumentError& e) {
        engine::Debug::LogError(e.what());
        return nullptr;
    }
    engine::VoxReadResult result = engine::VoxReader::ReadFile(path);
    if (!result.model) {
        engine::Debug::LogError(result.error);
        return nullptr;
    }
    // The entry is made only after a successful read. A failure therefore leaves no null behind
    // for the lookup above to return, and the next call tries the file again and logs again.
    auto& slot = cache.models[file];
    slot = std::make_unique<engine::VoxModel>(std::move(*result.model));
    return slot.get();
}

void VoxelModelImporter::OnCreate() {
    const engine::VoxModel* model = LoadModel(file);
    if (!model) return;
    const float s = voxelSize;
    // The corner of the grid; adding half a cell below gives cell centres. With sizeX 8 and a
    // voxel size of 0.25 the corner is at x = -1, and the centres run from -0.875 to 0.875. In y
    // there is no shift, so the lowest layer's centre is at 0.125 and its underside rests on the
    // origin.
    const engine::Vector3 origin{-0.5f * static_cast<float>(model->sizeX) * s, 0,
                                 -0.5f * static_cast<float>(model->sizeZ) * s};
    for (const engine::Voxel& v : model->voxels) {
        engine::SceneObject& voxel = engine::SceneObject::Create("Voxel", &transform());
        voxel.transform().SetLocalPosition(origin + engine::Vector3(static_cast<float>(v.x) + 0.5f,
                                                                    static_cast<float>(v.y) + 0.5f,
                                                                    static_cast<float>(v.z) + 0.5f) *
                                                        s);
        voxel.transform().SetLocalScale({s, s, s});
        auto& renderer = voxel.AddComponent<engine::MeshRenderer>();
        renderer.mesh = engine::MeshKind::Cube;
        renderer.material.color = ToColor(model->palette[v.colorIndex]);
        // Born hidden: a level built during a frame is drawn once before its model's Start hides the
        // unpaid voxels, and the finished model must not flash up in that frame.
        voxel.SetEnabled(false);
    }
}

}  // namespace game
