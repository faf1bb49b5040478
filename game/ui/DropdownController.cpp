/*
 * Opens and closes the menu by sliding its entries between Y 0 and the places they were laid out
 * at. Start-up records those places, then collapses the entries; each later toggle flips _isOpened
 * first, and the helpers act on the new state.
 */
#include "game/ui/DropdownController.h"

#include "game/feedback/HapticFeedbackController.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace game {
namespace {
engine::RectTransform* RectOf(const engine::ComponentHandle<engine::Button>& entry) {
    engine::Button* button = entry.Get();
    return button ? button->Find<engine::RectTransform>() : nullptr;
}
}  // namespace

void DropdownController::OnStart() {
    if (engine::Button* button = _dropdownButton.Get()) {
        button->onClick.AddListener(this, &DropdownController::ToggleDropdown);
    }
    // Sized before GetInitialPositions, which writes by index; an entry without a rect keeps a
    // zero position.
    _initialPositions.assign(_buttons.size(), engine::Vector3{});
    // The layout must be read before ResetPositions moves the entries to zero, or the menu would
    // have nowhere to open to.
    GetInitialPositions();
    ResetPositions();
    ToggleMenu();
}

void DropdownController::CloseMenu() {
    if (_isOpened) ToggleDropdown();
}

void DropdownController::ToggleDropdown() {
    _isOpened = !_isOpened;
    if (HapticFeedbackController* haptics = HapticFeedbackController::Instance()) haptics->VibrateSelection();
    if (_isOpened) {
        // Entries are enabled before the slide so that it can be seen; on closing they are hidden
        // only after it.
        ToggleMenu();
        SetPositions(true);
    } else {
        SetPositions(false);
    }
}

void DropdownController::GetInitialPositions() {
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (engine::RectTransform* rect = RectOf(_buttons[i])) {
            const engine::Vector2 laidOut = rect->anchoredPosition();
            _initialPositions[i] = {laidOut.x, laidOut.y, 0};
        }
    }
}

void DropdownController::ResetPositions() {
    for (const auto& entry : _buttons) {
        if (engine::RectTransform* rect = RectOf(entry)) rect->SetAnchoredPosition({0, 0});
    }
}

// Flips nothing itself: it applies the current _isOpened to the entries, so a delayed call follows
// the state at the time it runs.
void DropdownController::ToggleMenu() {
    for (const auto& entry : _buttons) {
        if (engine::Button* button = entry.Get()) button->sceneObject().SetEnabled(_isOpened);
    }
}

void DropdownController::SetPositions(bool enabled) {
    // Only Y slides: every entry keeps the X of 0 it got at set-up.
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        engine::RectTransform* rect = RectOf(_buttons[i]);
        if (!rect) continue;
        engine::UiTweens::AnchorPosY(*rect, enabled ? _initialPositions[i].y : 0.0f, _animationDuration);
    }
    // Hides the entries once they are back; a re-opening before then keeps them shown.
    if (!enabled) CallLater(&DropdownController::ToggleMenu, _animationDuration);
}

}  // namespace game
