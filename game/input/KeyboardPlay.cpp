/*
 * Turns at most one key press per frame into a player command and then draws the focus ring to
 * match. OnUpdate finds the key, Run carries it out, and PlaceRing shows the outcome in the same
 * frame. Two fields carry the state: _keysUsed says whether the ring may show, and _focus holds
 * the wanted slot. Readers go through Focus(), which checks both against the current board,
 * because the board can change or finish between frames.
 */
#include "game/input/KeyboardPlay.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/input/FocusStep.h"
#include "game/input/PlayerCommands.h"
#include "game/input/TapPoints.h"
#include "game/puzzle/CurrentBoard.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/ui/AssistController.h"
#include "game/ui/UIButtonController.h"
#include "game/ui/UIController.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace game {
namespace {

using engine::KeyCode;

// Tests the whole hierarchy, so an enabled screen under a disabled parent counts as not shown.
bool Shown(const engine::ObjectHandle& object) {
    const engine::SceneObject* shown = object.Get();
    return shown && shown->enabledInHierarchy();
}

// Looks at every touch, so a second finger landing also counts as a return to the pointer.
bool TouchBegan() {
    const auto& touches = engine::Input::touches();
    return std::any_of(touches.begin(), touches.end(),
                       [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; });
}

// Counts a missing board as zero slots, which lets callers treat no board and an empty board
// alike.
int SlotCount(const SlotController* board) {
    return board ? static_cast<int>(board->Slots().size()) : 0;
}

}  // namespace

std::optional<KeyboardPlay::Binding> KeyboardPlay::KeyOfThisFrame() {
    // In this order the first key that went down this frame acts.
    static constexpr std::array<Binding, 21> kBindings{{
        {KeyCode::Digit1, Command::Slot, 0},  {KeyCode::Digit2, Command::Slot, 1},
        {KeyCode::Digit3, Command::Slot, 2},  {KeyCode::Digit4, Command::Slot, 3},
        {KeyCode::Digit5, Command::Slot, 4},  {KeyCode::Digit6, Command::Slot, 5},
        {KeyCode::Digit7, Command::Slot, 6},  {KeyCode::Digit8, Command::Slot, 7},
        {KeyCode::Digit9, Command::Slot, 8},  {KeyCode::Digit0, Command::Slot, 9},
        {KeyCode::ArrowLeft, Command::Left},  {KeyCode::ArrowRight, Command::Right},
        {KeyCode::ArrowUp, Command::Up},      {KeyCode::ArrowDown, Command::Down},
        {KeyCode::Enter, Command::Tap},      {KeyCode::Space, Command::Tap},
        {KeyCode::Escape, Command::PutDown},  {KeyCode::B, Command::AddBlocks},
        {KeyCode::Equal, Command::AddBlocks}, {KeyCode::H, Command::Hint},
        {KeyCode::Z, Command::Undo},
    }};
    for (const Binding& binding : kBindings) {
        if (engine::Input::GetKeyDown(binding.key)) return binding;
    }
    return std::nullopt;
}

void KeyboardPlay::OnUpdate() {
    // Runs before the keys, so a key pressed in the same frame as a touch finds the ring hidden
    // and brings it back.
    if (TouchBegan()) _keysUsed = false;
    // A selected UI element, such as a text field, keeps the keys to itself.
    if (!engine::EventSystem::current().selected()) {
        if (const auto binding = KeyOfThisFrame()) Run(*binding);
    }
    // Placed last, and on every frame, so the ring follows this frame's key, a touch or a board
    // that has just finished.
    PlaceRing();
}

void KeyboardPlay::Run(const Binding& binding) {
    PlayerCommands::HideFirstHints();
    // Must be read before _keysUsed is set: afterwards Focus() would report a ring the player has
    // not seen yet, and the first arrow would move it.
    const bool ringWasShown = Focus().has_value();
    _keysUsed = true;
    switch (binding.command) {
        case Command::Slot:
            // On a board of 6 slots, Digit8 means slot 7 and is dropped here. The old focus stays,
            // though the ring now shows.
            if (binding.slot >= SlotCount(CurrentBoard())) return;
            _focus = binding.slot;
            PlayerCommands::TapSlot(binding.slot);
            return;
        case Command::Left:
        case Command::Right:
        case Command::Up:
        case Command::Down:
            // The first arrow shows where the ring is before it moves it.
            if (ringWasShown) MoveFocus(binding.command);
            return;
        case Command::Tap:
            Tap(ringWasShown);
            return;
        case Command::PutDown:
            PutDown();
            return;
        case Command::AddBlocks:
            if (const UIController* ui = UIController::Instance()) {
                if (engine::Button* button = ui->AddBlockButton.Get()) PlayerCommands::Press(*button);
            }
            return;
        case Command::Hint:
        case Command::Undo: {
            const AssistController* assist = AssistController::Instance();
            // Without an assist controller the button is null and the key does nothing.
            engine::Button* button = !assist                           ? nullptr
                                     : binding.command == Command::Hint ? assist->HintButton()
                                                                        : assist->UndoButton();
            if (button) PlayerCommands::Press(*button);
            return;
        }
    }
}

std::optional<int> KeyboardPlay::Focus() const {
    const SlotController* board = CurrentBoard();
    const int count = SlotCount(board);
    // The count test also covers a missing board, so it has to stand before the call on board.
    if (!_keysUsed || count == 0 || board->IsFinished()) return std::nullopt;
    // The board may have fewer slots than the one the focus was set on: a _focus of 9 with 6 slots
    // gives 5. _focus itself is left as it is.
    return std::min(_focus, count - 1);
}

void KeyboardPlay::MoveFocus(Command arrow) {
    const SlotController* board = CurrentBoard();
    if (!board || !Focus()) return;
    std::vector<std::optional<engine::Vector2>> points;
    // One entry per slot, empty ones included, so that an index in points is also the slot's index
    // on the board.
    for (const game::Slot* slot : board->Slots()) points.push_back(SlotScreenPoint(*slot));
    const FocusDirection direction = arrow == Command::Left    ? FocusDirection::Left
                                     : arrow == Command::Right ? FocusDirection::Right
                                     : arrow == Command::Up    ? FocusDirection::Up
                                                               : FocusDirection::Down;
    // Starts from the clamped focus, not from _focus, which may lie beyond the last slot.
    _focus = StepFocus(points, *Focus(), direction);
}

// Enter on a level-end screen presses its one button, so a level can be left without a pointer.
void KeyboardPlay::Tap(bool ringWasShown) {
    const UIController* ui = UIController::Instance();
    const UIButtonController* buttons = UIButtonController::Instance();
    // Checked before the slots, because Focus() is empty on a finished board and Enter would
    // otherwise do nothing there.
    if (ui && buttons && Shown(ui->levelEndUIObjects)) {
        engine::Button* button = Shown(ui->winScreen)    ? buttons->continueButton.Get()
                                 : Shown(ui->loseScreen) ? buttons->restartButton.Get()
                                                         : nullptr;
        if (button) PlayerCommands::Press(*button);
        // Returns even when neither screen is up yet, so Enter never reaches a slot behind the
        // level-end objects.
        return;
    }
    // The first Enter shows the ring; the player has not seen which slot it would tap.
    const auto focus = Focus();
    if (!ringWasShown || !focus) return;
    // Stores the clamped value, so later moves start from the slot that was tapped.
    _focus = *focus;
    PlayerCommands::TapSlot(*focus);
}

// Puts the lifted run down by tapping the selected slot again. That goes through TapSlot, so it
// can be refused like any other tap, for example while input is restricted.
void KeyboardPlay::PutDown() {
    const SlotController* board = CurrentBoard();
    const game::Slot* selected = board ? board->SelectedSlot() : nullptr;
    if (!selected) return;
    const std::vector<game::Slot*> slots = board->Slots();
    // TapSlot takes a board index, so the selected slot is looked up by pointer: a match at the
    // fourth place gives 3.
    const auto at = std::find(slots.begin(), slots.end(), selected);
    if (at != slots.end()) PlayerCommands::TapSlot(static_cast<int>(at - slots.begin()));
}

void KeyboardPlay::PlaceRing() {
    engine::SceneObject* ring = _focusRing.Get();
    if (!ring) return;
    const std::optional<int> focus = Focus();
    const SlotController* board = CurrentBoard();
    // The index is in range because Focus() has just clamped it to this board's slot count.
    const game::Slot* slot = focus && board ? board->Slots()[static_cast<std::size_t>(*focus)] : nullptr;
    // Sets the flag only when it changes, since this runs every frame.
    if (ring->enabledSelf() != (slot != nullptr)) ring->SetEnabled(slot != nullptr);
    if (!slot) return;
    // The ring lies on the board under the slot's tap area, a margin wider on every side.
    const engine::Transform& place = slot->transform();
    engine::Vector3 centre{0, 0, 0};
    // Used for a slot without a box collider: a one by one area around the slot's own origin.
    engine::Vector3 size{1, 0, 1};
    if (const auto* collider = slot->Find<engine::BoxCollider>()) {
        // The height is dropped, which keeps the ring level with the slot's origin and not halfway
        // up its tap box.
        centre = {collider->center.x, 0, collider->center.z};
        size = collider->size;
    }
    const float lift = 0.01f;
    // The lift is added after the matrix, so it raises the ring along the world's up axis however
    // the slot is turned.
    ring->transform().SetPosition(place.localToWorldMatrix().MultiplyPoint(centre) + engine::Vector3{0, lift, 0});
    ring->transform().SetRotation(place.rotation());
    // The margin counts twice because it lies on both sides: a width of 1 with a margin of 0.12
    // gives 1.24.
    ring->transform().SetLocalScale({size.x + 2 * _ringMargin, 1, size.z + 2 * _ringMargin});
}

}  // namespace game
