/*
 * Runs one stack of blocks: deals it from a template, lifts and sends its top run, and empties it
 * when it is full of one colour. _blocks holds the stack bottom first, and a block's index there
 * is also the index of its world place in _blockPositions. Blocks arrive through AddBlock when
 * dealt and through TakeBlocksFrom when moved; both end in TryToClearSlot, which schedules
 * ClearSlot. The controller is told along the way, so input, history and loss follow from what
 * happens here.
 */
#include "game/puzzle/Slot.h"

#include <algorithm>

#include "game/feedback/CameraController.h"
#include "game/feedback/HapticFeedbackController.h"
#include "game/puzzle/Block.h"
#include "game/puzzle/RefusalShake.h"
#include "game/puzzle/SameColor.h"
#include "game/puzzle/SlotController.h"
#include "game/puzzle/VoxelModel.h"
#include "game/ui/PreferencesController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Clone.h"
#include "platform/engine/Random.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {
// The clear is a delayed call because it changes the board: it runs in the timers stage with the other
// scheduled game logic, while input is held back. A block's burst waits in a tween sequence instead: it
// is a look, staggered per block, played in the tween stage, which admits a new tween only from the next
// frame, so even the first block bursts a frame after the clear, never inside it.
constexpr float kClearDelay = 0.3f;
// Block i waits i times this long: in a stack of 4 the last burst starts after 0.15 s.
constexpr float kBurstInterval = 0.05f;

bool SymbolsShown() {
    const PreferencesController* preferences = PreferencesController::Instance();
    return preferences && preferences->symbols();
}
}  // namespace

void Slot::OnStart() {
    SlotController* controller = sceneObject().FindInParent<SlotController>();
    if (!controller) {
        engine::Debug::LogError("Slot \"" + sceneObject().Path() + "\" has no SlotController above it");
        return;
    }
    if (const auto fault = FindDataFault()) {
        // Levels are checked when they load; a slot placed by other means stays off the board instead.
        engine::Debug::LogError("Slot \"" + sceneObject().Path() + "\" cannot be dealt: " + *fault);
        return;
    }
    // Set after the checks, so a slot that failed one keeps an empty handle and OnPointerDown
    // ignores its taps.
    _slotController = controller;
    controller->AddSlot(*this);
    _blocks.clear();
    _blocks.reserve(static_cast<std::size_t>(_maxBlockCount));
    // Has to come after the controller is known and before the deal: AddBlock indexes these
    // places. They are world positions taken once, so moving the holder later does not move them.
    SetBlockPositions();
    // The deal may already fill the slot with one colour; AddBlock then schedules the clear as it
    // would at any other time.
    InstantiateBlocks(_initialBlockCount, false);
}

void Slot::OnPointerDown() {
    SlotController* controller = _slotController.Get();
    if (!controller || controller->IsFinished() || controller->IsInputRestricted()) return;
    controller->SelectSlot(*this);
}

Block* Slot::TopBlock() const {
    return _blocks.empty() ? nullptr : _blocks.back().Get();
}

int Slot::TopRunLength() const {
    return TopBlock() ? static_cast<int>(GetTopColumn().size()) : 0;
}

// A handle that gives null stays in the list as nullptr, so indexes match the stack and callers
// test each entry.
std::vector<Block*> Slot::Blocks() const {
    std::vector<Block*> out;
    out.reserve(_blocks.size());
    for (const auto& block : _blocks) out.push_back(block.Get());
    return out;
}

// The checks cover what the deal relies on: a palette with a colour to draw, and an initial count
// that fits the places AddBlock indexes.
std::optional<std::string> Slot::FindDataFault() const {
    if (_maxBlockCount < 1)
        return "_maxBlockCount is " + std::to_string(_maxBlockCount) + ", it needs at least one place";
    if (_initialBlockCount < 0) return "_initialBlockCount is " + std::to_string(_initialBlockCount);
    if (_initialBlockCount > _maxBlockCount)
        return "_initialBlockCount " + std::to_string(_initialBlockCount) + " is more than its " +
               std::to_string(_maxBlockCount) + " places (_maxBlockCount)";
    if (_blockColors.empty()) return "_blockColors is empty";
    if (!_blockTemplate) return "_blockTemplate is not set";
    if (!_blockHolder) return "_blockHolder is not set";
    return std::nullopt;
}

void Slot::SetBlockPositions() {
    const SlotController* controller = _slotController.Checked();
    if (!controller) {
        _blockPositions.clear();
        return;
    }
    _blockPositions = PlacePositions(controller->transform().forward());
}

// Takes the direction as a parameter so it works before the slot has found its controller. With 4
// places and a spacing of 1 the offsets along forward are 0, 1, 2 and 3.
std::vector<engine::Vector3> Slot::PlacePositions(const engine::Vector3& forward) const {
    std::vector<engine::Vector3> places;
    const engine::SceneObject* holder = _blockHolder.Checked();
    if (!holder) return places;
    const engine::Vector3 base = holder->transform().position();
    for (int i = 0; i < _maxBlockCount; ++i) places.push_back(base + forward * (_spacing * static_cast<float>(i)));
    return places;
}

// Expects blockCount to fit the free places: OnStart relies on FindDataFault for that,
// AddRandomBlocks clamps.
void Slot::InstantiateBlocks(int blockCount, bool playAnimation) {
    const Block* blockTemplate = _blockTemplate.Checked();
    if (!blockTemplate) return;
    for (int i = 0; i < blockCount; ++i) {
        Block* block = engine::Clone(blockTemplate->sceneObject()).Find<Block>();
        // One draw gives both colour and symbol, so within this slot a palette entry goes with one
        // symbol index.
        const int k = engine::Random::Range(0, static_cast<int>(_blockColors.size()));
        block->Initialize(_blockColors[static_cast<std::size_t>(k)]);
        block->SetSymbol(k, SymbolsShown());
        AddBlock(*block);
        if (playAnimation) block->PlaySpawnAnimation();
    }
}

void Slot::AddBlock(Block& block) {
    engine::SceneObject* holder = _blockHolder.Checked();
    const SlotController* controller = _slotController.Checked();
    if (!holder || !controller) return;
    _blocks.emplace_back(&block);
    engine::Transform& t = block.transform();
    t.SetParent(&holder->transform(), true);
    // The block is already in _blocks, so the count minus one is its own index.
    t.SetPosition(_blockPositions[static_cast<std::size_t>(BlockCount() - 1)]);
    t.SetRotation(controller->transform().rotation());
    TryToClearSlot();
}

// Walks down from the top until the colour changes, then reverses to bottom first: red, blue, blue
// gives the two blues. Each block is compared with the top one, not with its neighbour, so tiny
// differences cannot add up along the run.
std::vector<Block*> Slot::GetTopColumn() const {
    std::vector<Block*> column;
    const Block* top = TopBlock();
    if (!top) return column;
    for (auto it = _blocks.rbegin(); it != _blocks.rend(); ++it) {
        Block* block = it->Get();
        if (!block || !SameColor(block->Color(), top->Color())) break;
        column.push_back(block);
    }
    std::reverse(column.begin(), column.end());
    return column;
}

int Slot::IndexOf(const Block& block) const {
    for (std::size_t i = 0; i < _blocks.size(); ++i) {
        if (_blocks[i].Get() == &block) return static_cast<int>(i);
    }
    return -1;
}

// Every block passed in must be in this stack, because the index from IndexOf is used without
// testing for -1.
void Slot::MoveBlocksVertically(const std::vector<Block*>& blocks, float height) {
    for (Block* block : blocks) {
        const auto i = static_cast<std::size_t>(IndexOf(*block));
        block->Move(_blockPositions[i] + engine::Vector3(0, height, 0));
    }
}

void Slot::Select() {
    MoveBlocksVertically(GetTopColumn(), kLiftHeight);
    SetOutline(true);
    if (auto* haptics = HapticFeedbackController::Instance()) haptics->VibrateLight();
}

// The run is looked up afresh, not remembered from Select. After a move it is therefore the part
// that found no room, or the next colour down, which is sent to the place it already has.
void Slot::Deselect() {
    MoveBlocksVertically(GetTopColumn(), 0);
    SetOutline(false);
}

void Slot::SetOutline(bool active) {
    for (Block* block : GetTopColumn()) block->SetOutline(active);
}

MoveOutcome Slot::SendBlocksTo(Slot& targetSlot) {
    const std::vector<Block*> column = GetTopColumn();
    const int length = static_cast<int>(column.size());
    // The inner max keeps the upper bound from going below the lower one, which std::clamp does
    // not allow. A run of 3 with 2 places free gives 2: the top two go and the lowest stays.
    const int n = std::clamp(length, 0, std::max(targetSlot.EmptyBlockCount(), 0));
    std::vector<Block*> moved;
    for (int index = length - 1; index >= length - n; --index) {
        Block* block = column[static_cast<std::size_t>(index)];
        _blocks.erase(_blocks.begin() + IndexOf(*block));
        moved.push_back(block);
    }
    std::reverse(moved.begin(), moved.end());
    targetSlot.TakeBlocksFrom(*this, moved);
    if (SlotController* controller = _slotController.Checked()) controller->RestrictInput();
    if (auto* haptics = HapticFeedbackController::Instance()) haptics->VibrateRigid();
    // Still readable here, since ClearSlot empties the target only after kClearDelay.
    const bool clearDue = targetSlot.IsClearing();
    return {std::move(moved), clearDue};
}

// Compares everything before changing anything. For 2 blocks in a stack of 3, first is 1, and
// entries 1 and 2 must match in order.
bool Slot::ReleaseTopBlocks(const std::vector<Block*>& blocks) {
    if (blocks.size() > _blocks.size()) return false;
    const std::size_t first = _blocks.size() - blocks.size();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (!blocks[i] || _blocks[first + i].Get() != blocks[i]) return false;
    }
    _blocks.resize(first);
    return true;
}

void Slot::ShowSymbols(bool shown) {
    for (Block* block : Blocks()) {
        if (block) block->ShowSymbol(shown);
    }
}

void Slot::ShowRefusal() {
    for (engine::Transform* child : transform().children()) {
        if (&child->sceneObject() == _blockHolder.Get()) continue;
        if (auto* lane = child->sceneObject().Find<engine::MeshRenderer>()) {
            // Reusing the component lets Play see a shake still running and bring the lane to rest
            // before starting again.
            auto* shake = lane->Find<RefusalShake>();
            (shake ? *shake : lane->sceneObject().AddComponent<RefusalShake>()).Play(*lane);
            return;
        }
    }
}

// The blocks must have left their old stack already, and there must be a place for each:
// SendBlocksTo erases them and limits the count, Undo releases them first.
void Slot::TakeBlocksFrom(Slot& /*sourceSlot*/, const std::vector<Block*>& blocks) {
    engine::SceneObject* holder = _blockHolder.Checked();
    if (!holder) return;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        Block* block = blocks[i];
        _blocks.emplace_back(block);
        block->transform().SetParent(&holder->transform(), true);
        const auto p = _blocks.size() - 1;
        block->Jump(_blockPositions[p], (static_cast<float>(i) + 5.0f) * 1.2f);
        block->SetOutline(false);
    }
    TryToClearSlot();
    if (SlotController* controller = _slotController.Checked()) controller->CheckForLoss();
}

// Worked out from the stack with no flag behind it, so it holds from the moment the last block
// lands until ClearSlot empties the stack.
bool Slot::IsClearing() const {
    if (BlockCount() < _maxBlockCount) return false;
    const Block* top = TopBlock();
    for (const auto& handle : _blocks) {
        const Block* block = handle.Get();
        if (!block || !top || !SameColor(block->Color(), top->Color())) return false;
    }
    return true;
}

void Slot::TryToClearSlot() {
    if (!IsClearing()) return;
    if (SlotController* controller = _slotController.Checked()) {
        // Nothing may be tapped onto the full stack during the delay, and moves recorded earlier
        // could name blocks that are about to go.
        controller->RestrictInput();
        controller->DropHistory();
    }
    CallLater(&Slot::ClearSlot, kClearDelay);
}

void Slot::ClearSlot() {
    // Puts the top block at index 0, so the bursts run from the top down.
    std::reverse(_blocks.begin(), _blocks.end());
    if (auto* camera = CameraController::Instance()) camera->FovShake(59.6f, 0.05f);
    SlotController* controller = _slotController.Checked();
    if (controller) controller->BurstStarts();
    for (std::size_t i = 0; i < _blocks.size(); ++i) {
        if (Block* block = _blocks[i].Get()) block->SelfDestroy(static_cast<float>(i) * kBurstInterval);
    }
    // The slot counts as empty at once, even while blocks wait for their burst.
    _blocks.clear();
    if (VoxelModel* model = controller ? controller->VoxelModel() : nullptr) {
        model->ActivateVoxels(controller->VoxelMultiplier() * _maxBlockCount);
    }
}

void Slot::AddRandomBlocks(int count) {
    // A full slot gets 0, so AddBlock does not run and a clear already due is not scheduled a
    // second time.
    InstantiateBlocks(std::clamp(count, 0, std::max(EmptyBlockCount(), 0)), true);
    SlotController* controller = _slotController.Checked();
    if (!controller) return;
    controller->CheckForLoss();
    controller->RestrictInput();
}

}  // namespace game
