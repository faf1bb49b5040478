/*
 * Inspects a level's template and gathers its faults as text, so the caller can log them together;
 * an empty result means the level may be built.
 */
#include "game/levels/LevelValidator.h"

#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "platform/engine/GameObject.h"

namespace game {

std::string LevelValidator::Describe(const engine::AssetRef<LevelData>& level) {
    std::string name = "Level \"" + (level ? level->levelName : std::string()) + "\"";
    if (!level.path.empty()) name += " (" + level.path + ")";
    return name;
}

std::vector<std::string> LevelValidator::FindFaults(const engine::AssetRef<LevelData>& level) {
    const std::string name = Describe(level);
    // This and the template check return at once, as the later steps dereference both.
    if (!level) return {name + ": there is no level description"};
    const LevelObject* root = level->levelObject.Get();
    if (!root) return {name + ": levelObject names no template"};
    std::vector<std::string> faults;
    for (const Slot* slot : root->gameObject().GetComponentsInChildren<Slot>(true)) {
        const std::string where = name + ": slot \"" + slot->gameObject().Path() + "\"";
        if (!slot->gameObject().GetComponentInParent<SlotController>())
            faults.push_back(where + " has no SlotController above it");
        // A slot can add two lines, one for the missing controller and one for its data, where
        // only the first fault found is given.
        if (const auto fault = slot->FindDataFault()) faults.push_back(where + ": " + *fault);
    }
    return faults;
}

}  // namespace game
