/*
 * Rewrites the label from the game data whenever the money changes, and once at start, since the
 * event alone would leave the label unset until the first change.
 */
#include "game/ui/MoneyCounter.h"

#include <string>

#include "game/core/GameController.h"
#include "platform/ui/Text.h"

namespace game {

void MoneyCounter::OnStart() {
    if (GameController* game = GameController::Request())
        game->onMoneyChanged.AddListener(this, &MoneyCounter::SetMoneyText);
    SetMoneyText();
}

void MoneyCounter::SetMoneyText() {
    const GameController* game = GameController::Instance();
    if (engine::Text* label = _amount.Get(); label && game)
        label->SetKey("hud.money", {{"money", std::to_string(game->GetGameData().money)}});
}

}  // namespace game
