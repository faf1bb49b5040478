#include "game/ui/ScreenMirror.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "game/core/GameController.h"
#include "game/feedback/HapticFeedbackController.h"
#include "game/feedback/SoundController.h"
#include "game/puzzle/CurrentBoard.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/ui/BoardWords.h"
#include "game/ui/DropdownController.h"
#include "game/ui/PreferencesController.h"
#include "game/ui/ScreenControls.h"
#include "game/ui/UIController.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using engine::SceneObject;

// Buttons that show an icon where others show words, by object name, with the words for them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kIconButtons{{
    {"RestartButton", "a11y.button.restart"},
    {"SettingsButton", "a11y.button.settings"},
    {"SoundButton", "a11y.button.sound"},
    {"VibrationButton", "a11y.button.vibration"},
    {"SymbolsButton", "a11y.button.symbols"},
    {"UpgradeButton", "a11y.button.upgrades"},
}};

bool Symbols() {
    const PreferencesController* preferences = PreferencesController::Instance();
    return preferences && preferences->symbols();
}

// The texts shown under `object`, in tree order.
std::vector<std::string> TextsUnder(const SceneObject& object) {
    std::vector<std::string> texts;
    for (const engine::Text* text : object.FindAllInChildren<engine::Text>()) {
        if (!text->text.empty() && text->drawColor().a > 0) texts.push_back(text->text);
    }
    return texts;
}

// The text of the child called `name` of the button's row, when there is one.
void AddRowText(const SceneObject& button, std::string_view name, std::vector<std::string>& words) {
    const engine::Transform* row = button.transform().parent();
    if (!row) return;
    for (const engine::Transform* child : row->children()) {
        if (child->sceneObject().name() != name) continue;
        if (const auto* text = child->sceneObject().Find<engine::Text>(); text && !text->text.empty())
            words.push_back(text->text);
    }
}

std::string ButtonLabel(const SceneObject& button) {
    std::vector<std::string> words;
    // A buy button reads with its row's upgrade and price: "Coin Bonus, $500, BUY".
    AddRowText(button, "Name", words);
    AddRowText(button, "Price", words);
    for (std::string& text : TextsUnder(button)) words.push_back(std::move(text));
    for (const auto& [name, key] : kIconButtons) {
        if (words.empty() && button.name() == name) words.push_back(BoardWords::Text(key));
    }
    // A button nobody gave words still says which it is.
    return words.empty() ? button.name() : BoardWords::List(words);
}

// On for a switch of the settings dropdown, by object name; -1 for a button that is not a switch.
int SwitchState(const SceneObject& button) {
    const std::string& name = button.name();
    if (name == "SoundButton") {
        const SoundController* sound = SoundController::Instance();
        return sound && !sound->mute ? 1 : 0;
    }
    if (name == "VibrationButton") {
        const HapticFeedbackController* haptics = HapticFeedbackController::Instance();
        return haptics && !haptics->mute ? 1 : 0;
    }
    if (name == "SymbolsButton") return Symbols() ? 1 : 0;
    return -1;
}

int Expanded(const SceneObject& button) {
    if (button.name() != "SettingsButton") return -1;
    const DropdownController* dropdown = DropdownController::Instance();
    return dropdown && dropdown->IsOpen() ? 1 : 0;
}

// A label in its own box reads as its texts; the money counters read as money.
std::string LabelText(const SceneObject& control) {
    if (control.name() == "Money") {
        const GameController* game = GameController::Instance();
        return BoardWords::Text("a11y.money", {{"money", std::to_string(game ? game->GetGameData().money : 0)}});
    }
    return BoardWords::List(TextsUnder(control));
}

void DescribeBoard(ScreenMirror& mirror) {
    const SlotController* board = CurrentBoard();
    const UIController* ui = UIController::Instance();
    const engine::SceneObject* hud = ui ? ui->inGameUIObjects.Get() : nullptr;
    const bool playing = hud && hud->enabledInHierarchy();
    if (!board || board->IsFinished() || !playing) return;
    const std::vector<Slot*> slots = board->Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool selected = slots[i] == board->SelectedSlot();
        mirror.slots.push_back({BoardWords::SlotLabel(static_cast<int>(i), *slots[i], selected, Symbols()), selected});
    }
}

}  // namespace

ScreenMirror ScreenMirror::Describe() {
    ScreenMirror mirror;
    DescribeBoard(mirror);
    for (const ScreenControl& control : VisibleControls()) {
        const SceneObject* object = control.object.Get();
        if (!object) continue;
        const auto* button = object->Find<engine::Button>();
        if (!button) {
            if (std::string text = LabelText(*object); !text.empty()) mirror.texts.push_back(std::move(text));
            continue;
        }
        if (!button->isEnabledInHierarchy()) continue;
        mirror.buttons.push_back(
            {control.name, ButtonLabel(*object), button->interactable, SwitchState(*object), Expanded(*object)});
    }
    return mirror;
}

}  // namespace game
