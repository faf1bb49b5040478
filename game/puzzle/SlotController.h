#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handles.h"
#include "platform/engine/Routine.h"

namespace engine {
class Button;
}

namespace game {

class Slot;
class VoxelModel;

// The referee of one level's board: keeps the registry of slots and the selection, turns two taps into
// a move, holds taps back while blocks move, wires the HUD's add-block button, decides loss, reacts to
// the voxel model's win and steps the first-play tutorial. Lives and dies with its level object.
class SlotController : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_voxelModel", _voxelModel);
        v("_mesh", _mesh);
        v("_blockCount", _blockCount);
        v("_voxelMultiplier", _voxelMultiplier);
    }

    // Cues for sound: a run lifted, blocks landed in another slot, a full slot bursting.
    engine::GameEvent onPickUp;
    engine::GameEvent onDrop;
    engine::GameEvent onBurst;

    void Start() override;
    void OnDestroy() override;

    void AddSlot(Slot& slot);
    void SelectSlot(Slot& slot);
    void RestrictInput();
    void CheckForLoss();

    bool IsFinished() const { return _isFinished; }
    bool IsInputRestricted() const { return _isInputRestricted; }
    Slot* SelectedSlot() const;
    game::VoxelModel* VoxelModel() const;
    int VoxelMultiplier() const { return _voxelMultiplier; }
    // The slots in the order they registered.
    std::vector<Slot*> Slots() const;

private:
    void ReleaseInput();
    void LeaveLevel(int level);
    void AddBlock();
    void OnWin();
    void Win();
    engine::Routine WaitAndShowFirstTutorial();
    void ShowSecondTutorial();
    void ShowThirdTutorial();
    Slot* GetPair(const Slot& slot) const;
    void Deselect();

    engine::ComponentHandle<game::VoxelModel> _voxelModel;
    engine::ObjectHandle _mesh;
    int _blockCount = 1;
    int _voxelMultiplier = 1;

    std::vector<engine::ComponentHandle<Slot>> _slots;
    engine::ComponentHandle<Slot> _selectedSlot;
    engine::ComponentHandle<engine::Button> _addBlockButton;
    engine::ListenerToken _addBlockHaptic = 0;
    engine::ComponentHandle<Slot> _pairSlotForTutorial;
    bool _isFinished = false;
    // Set by the loss test; a model completed afterwards (by a clear that was due) is not a win.
    bool _isLost = false;
    bool _isInputRestricted = false;
};

}  // namespace game
