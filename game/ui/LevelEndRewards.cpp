/*
 * Works out what a finished level pays and hands it on. The upgrade events refresh a cached bonus
 * share; the completion event reads that share, shows the total on the label and sends the same
 * number either to the particle burst or to a routine that credits it a frame later.
 */
#include "game/ui/LevelEndRewards.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/GameController.h"
#include "game/feedback/MoneyParticleController.h"
#include "game/levels/LevelController.h"
#include "game/puzzle/VoxelModel.h"
#include "game/ui/CoinBonusUpgrade.h"
#include "game/ui/PreferencesController.h"
#include "game/ui/UIController.h"
#include "game/ui/UpgradeController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

namespace game {

void LevelEndRewards::OnStart() {
    if (GameController* game = GameController::Request())
        game->onComplete.AddListener(this, &LevelEndRewards::RewardWin);
    if (UpgradeController* upgrades = UpgradeController::Request()) {
        upgrades->OnUpgradeInitialization.AddListener(this, &LevelEndRewards::ReadCoinBonusUpgrade);
        upgrades->OnUpgrade.AddListener(this, &LevelEndRewards::ReadCoinBonusUpgrade);
    }
}

// Serves both upgrade events. Without a controller or an announced Coin Bonus the last share
// stays; a negative tier value is raised to 0, so the bonus cannot lower the reward.
void LevelEndRewards::ReadCoinBonusUpgrade() {
    const UpgradeController* upgrades = UpgradeController::Instance();
    if (const auto* upgrade = upgrades ? upgrades->Announced<CoinBonusUpgrade>() : nullptr)
        _coinBonus = std::max(0.0f, upgrade->CurrentTier().Value);
}

int LevelEndRewards::Reward() const {
    const GameController* game = GameController::Instance();
    const int money = game ? game->GetLevelMoney() : 0;
    // The share is a fraction of the level's money, and lround takes halves away from zero: 50
    // with a share of 0.25 gives 12.5, rounded to 13, so 63 in all.
    return money + static_cast<int>(std::lround(static_cast<double>(money) * _coinBonus));
}

void LevelEndRewards::RewardWin() {
    if (UIController* ui = UIController::Instance()) ui->SetStars(_starCount);
    // Taken once, so the label and the credited amount agree.
    const int reward = Reward();
    if (engine::Text* label = _rewardText.Get()) label->SetKey("end.reward", {{"money", std::to_string(reward)}});
    // Leaves before the lookups below, so the credit without the burst needs neither a particle
    // controller nor a model.
    if (MotionReduced()) {
        RunRoutine(CreditNextFrame(reward));
        return;
    }
    MoneyParticleController* money = MoneyParticleController::Instance();
    const LevelController* levels = LevelController::Instance();
    engine::SceneObject* level = levels ? levels->CurrentLevelObject() : nullptr;
    VoxelModel* model = level ? level->FindInChildren<VoxelModel>() : nullptr;
    if (!money) return;
    if (!model) {
        engine::Debug::LogError("LevelEndRewards found no model in the level to burst the reward from");
        return;
    }
    money->BurstLevelReward(model->transform(), reward);
}

// Without the coin shower the money is credited a frame later, never inside the completion event that
// saves the record; as a reward, so the saves around the win keep it exactly once.
engine::Routine LevelEndRewards::CreditNextFrame(int reward) {
    if (GameController* game = GameController::Instance()) game->ExpectLevelReward(reward);
    co_await engine::NextFrame{};
    // Looked up again, since the controller found before the wait may be gone a frame later.
    if (GameController* game = GameController::Instance()) game->AddLevelReward(reward);
}

}  // namespace game
