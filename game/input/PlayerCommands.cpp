/*
 * Carries out slot taps and button presses for callers that have no pointer, after the checks a
 * real tap would meet. TapSlot asks the board first and the UI second, and passes the tap on only
 * when neither objects. Both Press overloads end in the same test at the button's own screen
 * point.
 */
#include "game/input/PlayerCommands.h"

#include "game/input/TapPoints.h"
#include "game/puzzle/CurrentBoard.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/ui/ScreenControls.h"
#include "game/ui/UIController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace game {

std::string_view SlotTapName(SlotTap tap) {
    switch (tap) {
        case SlotTap::Tapped:
            return "tapped";
        case SlotTap::NoSlot:
            return "no-slot";
        case SlotTap::Finished:
            return "finished";
        case SlotTap::Restricted:
            return "restricted";
        case SlotTap::Covered:
            return "covered";
    }
    return "no-slot";
}

SlotTap PlayerCommands::TapSlot(int index) {
    // Comes before the checks, so the hints go away even when the tap is refused.
    HideFirstHints();
    SlotController* board = CurrentBoard();
    const std::vector<Slot*> slots = board ? board->Slots() : std::vector<Slot*>{};
    // Also catches a missing board, whose list is empty, so board can be used without a test
    // below.
    if (index < 0 || index >= static_cast<int>(slots.size())) return SlotTap::NoSlot;
    Slot& slot = *slots[static_cast<std::size_t>(index)];
    if (board->IsFinished()) return SlotTap::Finished;
    if (board->IsInputRestricted()) return SlotTap::Restricted;
    // A slot with no screen point skips the cover test and can still be tapped.
    if (const auto point = SlotScreenPoint(slot); point && engine::EventSystem::current().RaycastTopmost(*point))
        return SlotTap::Covered;
    slot.OnPointerDown();
    return SlotTap::Tapped;
}

bool PlayerCommands::Press(engine::Button& button) {
    if (!button.isEnabledInHierarchy() || !button.interactable) return false;
    // Asks who would receive a press at that point; any answer but this button means that it would
    // go elsewhere.
    if (engine::EventSystem::current().HandlerAt(ButtonScreenPoint(button)) != &button) return false;
    button.onClick.Raise();
    return true;
}

bool PlayerCommands::Press(std::string_view control) {
    for (engine::Button* button : engine::Engine::Current()->activeScene().FindComponentsOfType<engine::Button>()) {
        // The first button with this path decides: if it cannot be pressed, the search does not go
        // on to another.
        if (PathBelowCanvas(button->sceneObject()) == control)
            return Press(*button);
    }
    return false;
}

void PlayerCommands::HideFirstHints() {
    if (UIController* ui = UIController::Instance()) ui->FirstTouch({});
}

}  // namespace game
