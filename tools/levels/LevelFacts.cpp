/*
 * Measures a level's board and reward model from its template objects. The slots give the count,
 * the capacity and the palette; the controller then gives the multiplier and the model whose files
 * are counted, and the clears follow from these. A missing template or controller returns early
 * with the later facts still 0.
 */
#include "tools/levels/LevelFacts.h"

#include <algorithm>
#include <string>

#include "game/puzzle/Block.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/puzzle/VoxelModel.h"
#include "game/puzzle/VoxelModelImporter.h"
#include "platform/engine/FieldVisitors.h"
#include "platform/engine/SceneObject.h"
#include "platform/vox/VoxModel.h"

namespace levels {

LevelFacts ReadLevelFacts(const game::LevelData& level) {
    LevelFacts facts;
    const game::LevelObject* root = level.levelObject.Get();
    if (!root) return facts;
    for (const game::Slot* slot : root->sceneObject().FindAllInChildren<game::Slot>(true)) {
        ++facts.slots;
        // The largest slot counts, not the sum: slots of 8, 10 and 10 places give 10.
        facts.capacity = std::max(facts.capacity, slot->MaxBlockCount());
        // The palette is the slot's own editor field; its dump spells each colour the same way.
        const nlohmann::json fields = engine::WriteFields(*slot);
        for (const auto& color : fields["_blockColors"]) {
            const std::string text = color.get<std::string>();
            // The linear search keeps the colours distinct and in order of first mention, which a
            // sorted set would lose.
            if (std::find(facts.palette.begin(), facts.palette.end(), text) == facts.palette.end())
                facts.palette.push_back(text);
        }
    }
    facts.colors = static_cast<int>(facts.palette.size());
    const game::SlotController* controller =
        root->sceneObject().FindInChildren<game::SlotController>(true);
    if (!controller) return facts;
    facts.voxelMultiplier = controller->VoxelMultiplier();
    if (const game::VoxelModel* model = controller->VoxelModel()) {
        for (const auto* importer :
             model->sceneObject().FindAllInChildren<game::VoxelModelImporter>(true)) {
            // A file that does not load adds nothing here; LevelCheck is where it is reported.
            if (const engine::VoxModel* vox = game::VoxelModelImporter::LoadModel(importer->file))
                facts.voxels += static_cast<int>(vox->voxels.size());
        }
    }
    // Rounds up, as leftover voxels need one more clear: 1001 voxels at 100 a clear give (1001 +
    // 99) / 100 = 11. The test below avoids dividing by 0.
    const int perClear = facts.voxelMultiplier * facts.capacity;
    if (perClear > 0) facts.clearsToWin = (facts.voxels + perClear - 1) / perClear;
    return facts;
}

}  // namespace levels
