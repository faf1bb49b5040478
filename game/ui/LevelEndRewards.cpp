/*
 * When the game reports completion, sets the star rating and then bursts the level's money out of
 * the voxel model found under the current level object. The stars need just the UI controller, so
 * they are set even when the money part gives up.
 */
#include "game/ui/LevelEndRewards.h"

#include "game/core/GameController.h"
#include "game/feedback/MoneyParticleController.h"
#include "game/levels/LevelController.h"
#include "game/puzzle/VoxelModel.h"
#include "game/ui/UIController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace game {

void LevelEndRewards::Start() {
    if (GameController* game = GameController::Request())
        game->onComplete.AddListener(this, &LevelEndRewards::RewardWin);
}

void LevelEndRewards::RewardWin() {
    if (UIController* ui = UIController::Instance()) ui->SetStars(_starCount);
    GameController* game = GameController::Instance();
    MoneyParticleController* money = MoneyParticleController::Instance();
    const LevelController* levels = LevelController::Instance();
    engine::GameObject* level = levels ? levels->CurrentLevelObject() : nullptr;
    VoxelModel* model = level ? level->GetComponentInChildren<VoxelModel>() : nullptr;
    if (!game || !money) return;
    // A missing level controller or level object also ends up here, since the model is null in
    // those cases too.
    if (!model) {
        engine::Debug::LogError("LevelEndRewards found no model in the level to burst the reward from");
        return;
    }
    money->BurstMoneyOnObject(model->transform(), game->GetLevelMoney());
}

}  // namespace game
