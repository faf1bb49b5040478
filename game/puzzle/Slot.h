#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handles.h"
#include "platform/engine/Vector3.h"

namespace game {

class Block;
class SlotController;

// What one move did, as the slot it left reports it to the controller.
struct MoveOutcome {
    // The blocks that moved, bottom first; none when the target had no room.
    std::vector<Block*> moved;
    // The target is full of one colour now: its clear is scheduled.
    bool clearDue = false;
};

// One column of the board: a stack of at most _maxBlockCount blocks, dealt at random when the level
// starts. It registers with the SlotController above it, reports taps and moves to it and clears itself
// when it is full of one colour.
class Slot : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_blockHolder", _blockHolder);
        v("_blockTemplate", _blockTemplate);
        v("_blockColors", _blockColors);
        v("_maxBlockCount", _maxBlockCount);
        v("_initialBlockCount", _initialBlockCount);
        v("_spacing", _spacing);
    }

    void OnStart() override;
    void OnPointerDown() override;

    int BlockCount() const { return static_cast<int>(_blocks.size()); }
    int EmptyBlockCount() const { return _maxBlockCount - BlockCount(); }
    // The last block of the stack, or nullptr when the slot is empty.
    Block* TopBlock() const;
    // How many blocks of the top block's colour lie on top, the run a tap lifts (0 when empty).
    int TopRunLength() const;
    // The stack, bottom block first.
    std::vector<Block*> Blocks() const;
    int MaxBlockCount() const { return _maxBlockCount; }
    // Where its places are in the world, bottom first, the stack running along `forward` (the board's).
    std::vector<engine::Vector3> PlacePositions(const engine::Vector3& forward) const;
    // How high a selected run rises above its places.
    static constexpr float kLiftHeight = 1.0f;
    // Full of one colour: its clear is due.
    bool IsClearing() const;

    void Select();
    void Deselect();
    // Moves the top run into `targetSlot` as far as it has room, and reports what happened.
    MoveOutcome SendBlocksTo(Slot& targetSlot);
    void TakeBlocksFrom(Slot& sourceSlot, const std::vector<Block*>& blocks);
    // Lets go of `blocks` when they are the top of the stack, in order, so they can hop back to the slot
    // they came from; false, and nothing changes, when they are not.
    bool ReleaseTopBlocks(const std::vector<Block*>& blocks);
    // Shows the lane's symbols of the blocks' colours, or hides them.
    void ShowSymbols(bool shown);
    // A tap that was refused: the lane shakes briefly, tinted.
    void ShowRefusal();
    void AddRandomBlocks(int count);

    // The first rule of the board this slot's data breaks (capacity, initial count, palette, block
    // template), so a level can be refused before it is built; nothing when the slot can be dealt.
    std::optional<std::string> FindDataFault() const;

private:
    void SetBlockPositions();
    void InstantiateBlocks(int blockCount, bool playAnimation);
    void AddBlock(Block& block);
    std::vector<Block*> GetTopColumn() const;
    void MoveBlocksVertically(const std::vector<Block*>& blocks, float height);
    void TryToClearSlot();
    void ClearSlot();
    void SetOutline(bool active);
    int IndexOf(const Block& block) const;

    engine::ObjectHandle _blockHolder;
    engine::ComponentHandle<Block> _blockTemplate;
    std::vector<engine::Color> _blockColors;
    int _maxBlockCount = 4;
    int _initialBlockCount = 0;
    float _spacing = 1.0f;

    std::vector<engine::Vector3> _blockPositions;
    engine::ComponentHandle<SlotController> _slotController;
    std::vector<engine::ComponentHandle<Block>> _blocks;
};

}  // namespace game
