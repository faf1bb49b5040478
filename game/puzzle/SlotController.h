#pragma once

#include <optional>
#include <vector>

#include "game/puzzle/BoardNews.h"
#include "game/puzzle/MoveHistory.h"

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

    // Cues for sound: a run lifted, blocks landed in another slot, a full slot bursting. Raised by this
    // controller only.
    engine::GameEvent onPickUp;
    engine::GameEvent onDrop;
    engine::GameEvent onBurst;
    // What each tap, undo and deal did, as it happens.
    engine::Event<BoardNews> onNews;

    void OnStart() override;
    void OnDestroy() override;

    void AddSlot(Slot& slot);
    void SelectSlot(Slot& slot);
    void RestrictInput();
    void CheckForLoss();
    // A full slot's clear has begun: its blocks are about to burst.
    void BurstStarts();

    bool IsFinished() const { return _isFinished; }
    bool IsInputRestricted() const { return _isInputRestricted; }
    Slot* SelectedSlot() const;
    game::VoxelModel* VoxelModel() const;
    int VoxelMultiplier() const { return _voxelMultiplier; }
    // How many blocks one press of the add-block button deals into each slot.
    int BlocksPerDeal() const { return _blockCount; }
    // The slots in the order they registered.
    std::vector<Slot*> Slots() const;
    // The slot's number in that order, or -1.
    int IndexOf(const Slot& slot) const;

    // Undo: the moves that can be taken back, newest last; a scheduled clear, an add-block press and the
    // end of the level drop them.
    int UndoSteps() const { return _history.Count(); }
    // The board is at rest and has a move to take back.
    bool CanUndo() const;
    // Takes back the newest move, its blocks hopping back the way they came. False (nothing changes)
    // when the board cannot undo now.
    bool Undo();
    void DropHistory() { _history.Clear(); }

    // Hint: one good move (slot indices), or both -1 for the add-block button.
    struct Hint {
        int from = -1;
        int to = -1;
    };
    // The board is at rest and the hand is free (the first-play tutorial is not using it).
    bool CanHint() const;
    // Shows the move chooser's move with the hand until the next tap, press or undo. False when refused.
    bool ShowHint();
    const std::optional<Hint>& ShownHint() const { return _hint; }
    // Game time since the last move or undo, or since the board was dealt.
    double IdleSeconds() const;

private:
    void ReleaseInput();
    void LeaveLevel(int level);
    void HideHint();
    void ApplySymbols();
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
    MoveHistory _history;
    std::optional<Hint> _hint;
    double _lastMoveTime = 0;
};

}  // namespace game
