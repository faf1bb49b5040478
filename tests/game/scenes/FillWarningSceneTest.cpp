/*
 * Plays the first level of the main scene up to its loss and checks the warning shown one press
 * earlier, then restarts to see it cleared. The panel and the button are held by reference
 * throughout, so they must survive the restart.
 */
#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "game/core/GameController.h"
#include "game/ui/FillWarning.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using FillWarningSceneTest = scenes_tests::MainSceneFixture;

// The first level deals two blocks into each slot of four places and one more with each press.
TEST_F(FillWarningSceneTest, TheButtonTurnsAndATextSaysSoBeforeThePressThatWouldLose) {
    OpenMain();
    const engine::Image& button = *Get<engine::Image>("Canvas/HUD/AddBlockButton");
    // A copy, because the button's own colour changes under the reference.
    const engine::Color normal = button.color;
    engine::SceneObject& panel = *Find("Canvas/HUD/AddBlockButton/FillWarning/Panel");
    EXPECT_FALSE(panel.enabledSelf());
    // 2 blocks and 1 more make 3 of 4 places, so the following press would leave no free place.
    Click("Canvas/HUD/AddBlockButton");
    ASSERT_TRUE(game::FillWarning::Holds());
    EXPECT_TRUE(panel.enabledInHierarchy());
    EXPECT_EQ(Get<engine::Text>("Canvas/HUD/AddBlockButton/FillWarning/Panel/Label")->shownText(), "Next add fills the board!");
    EXPECT_NE(button.color, normal);
    Click("Canvas/HUD/AddBlockButton");
    EXPECT_FALSE(game::FillWarning::Holds()) << "the level is lost";
    game::GameController::Instance()->RestartLevel();
    Step(3);
    EXPECT_FALSE(panel.enabledSelf());
    EXPECT_EQ(button.color, normal) << "the button is itself again on the fresh board";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
