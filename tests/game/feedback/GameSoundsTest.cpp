/*
 * Checks that a win, a loss and a button press each play their own clip, and that muting silences
 * them. The scene ties GameSounds to its clip files and to one button; the tests trigger game
 * events or clicks, step a frame and ask which clip the sound controller's sources are playing.
 */
#include <gtest/gtest.h>

#include <string>

#include "ControllerSceneTest.h"
#include "game/feedback/GameSounds.h"
#include "game/feedback/SoundController.h"
#include "platform/audio/AudioSource.h"

namespace game_tests {
namespace {

class GameSoundsTest : public ControllerSceneTest {
protected:
    void SetUp() override {
        Load("[" + ControllerNodes() + R"(,
            {"name": "Sound", "components": [{"type": "SoundController"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "Continue", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]},
            {"name": "Sounds", "components": [{"type": "GameSounds", "_pickUp": "sounds/pickup.wav",
              "_drop": "sounds/drop.wav", "_burst": "sounds/burst.wav", "_win": "sounds/win.wav",
              "_lose": "sounds/lose.wav", "_button": "sounds/button.wav", "_buttons": ["Canvas/Continue"]}]}])");
        Step();
    }
    game::SoundController& sound() { return Get<game::SoundController>("Sound"); }
    // The file of the clip playing now, or "" when nothing plays.
    std::string Playing() {
        // Sources are asked in list order and the first playing one wins, so when several play at
        // once the rest go unreported.
        for (const auto& source : sound().AudioSources) {
            // The order of the tests matters: the source must exist before it is asked, and its
            // clip must be set before its name is read.
            if (source && source.Get()->isPlaying() && source.Get()->clip) return source.Get()->clip->Name();
        }
        return "";
    }
};

TEST_F(GameSoundsTest, TheGamesEventsAndButtonsPlayTheirClips) {
    game().StartGame();
    game().CompleteGame();
    Step();
    EXPECT_EQ(Playing(), "sounds/win.wav");

    AnnounceLevelLoaded();
    game().StartGame();
    game().LoseGame();
    Step();
    // The win clip from the round before must no longer come first among the playing sources, or
    // its name would be returned here.
    EXPECT_EQ(Playing(), "sounds/lose.wav");

    AnnounceLevelLoaded();
    Click("Canvas/Continue");
    Step();
    EXPECT_EQ(Playing(), "sounds/button.wav");
}

TEST_F(GameSoundsTest, TheSoundToggleSilencesThem) {
    sound().MuteAudio();
    Click("Canvas/Continue");
    // Called directly, so the muting is checked both for a wired button and for a plain call.
    Get<game::GameSounds>("Sounds").PlayBurst();
    Step();
    EXPECT_EQ(Playing(), "");
}

}  // namespace
}  // namespace game_tests
