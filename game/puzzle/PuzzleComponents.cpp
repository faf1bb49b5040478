/*
 * Enters the puzzle's component types in the engine's component registry, each under a string
 * name. Four of them also register methods by name, so they can be bound without naming the C++
 * type.
 */
#include "game/puzzle/PuzzleComponents.h"

#include "game/puzzle/Block.h"
#include "game/puzzle/ModelGhost.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/puzzle/VoxelModel.h"
#include "game/puzzle/VoxelModelImporter.h"
#include "platform/engine/ComponentRegistry.h"
// Field handles name these types, so registering needs them whole.
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"

namespace game {

void RegisterPuzzleComponents() {
    auto& registry = engine::ComponentRegistry::Get();
    // The strings are separate from the C++ identifiers: renaming a method changes the pointer but
    // not the name it is bound by, so a string has to change together with whatever refers to it.
    registry.Register<Block>("Block")
        .Method("PlaySpawnAnimation", &Block::PlaySpawnAnimation)
        .Method("SelfDestroy", &Block::SelfDestroy)
        .Method("SetOutline", &Block::SetOutline);
    registry.Register<Slot>("Slot")
        .Method("Select", &Slot::Select)
        .Method("Deselect", &Slot::Deselect)
        .Method("AddRandomBlocks", &Slot::AddRandomBlocks);
    registry.Register<SlotController>("SlotController")
        .Method("RestrictInput", &SlotController::RestrictInput)
        .Method("CheckForLoss", &SlotController::CheckForLoss);
    registry.Register<VoxelModel>("VoxelModel")
        .Method("Complete", &VoxelModel::Complete)
        .Method("ActivateVoxels", &VoxelModel::ActivateVoxels);
    registry.Register<VoxelModelImporter>("VoxelModelImporter");
    registry.Register<ModelGhost>("ModelGhost");
}

}  // namespace game
