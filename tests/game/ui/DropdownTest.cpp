/*
 * Tests the settings dropdown and its sound and vibration toggles in a small scene written as
 * JSON. Clicks and CloseMenu() start slides that last kSlide seconds, and the tests look at the
 * entries before, during and after them. Feedback is checked by counting recorded selection
 * haptics, where a test that opens the dropdown first has already caused one. Stored settings must
 * be written to record() after loading but before the first step, because the controllers pick
 * them up when they start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ControllerSceneTest.h"
#include "game/feedback/HapticFeedbackController.h"
#include "game/feedback/SoundController.h"
#include "game/ui/DropdownController.h"
#include "platform/haptics/Haptics.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game_tests {
namespace {

// Has to equal _animationDuration in the scene below. The waits in the tests are built from it, so
// changing only one of the two makes them look too early or too late.
constexpr float kSlide = 0.2f;

// The settings button with its two entries laid out below it at Y -150 and -300; the entries come first
// so the settings button stays on top while they slide under it.
class DropdownTest : public ControllerSceneTest {
protected:
    void SetUp() override {
        engine::Haptics::SetBackend(nullptr);
        // The minimum time between haptics is 0 so that clicks in quick succession are all counted
        // and none is dropped for coming too soon. The positions of the two entries here are their
        // open positions, which the controller has to bring them back to after stacking them on
        // the button.
        Load("[" + ControllerNodes() + R"(,
            {"name": "Haptics", "components": [{"type": "HapticFeedbackController",
              "minimumDurationBetweenHaptics": 0}]},
            {"name": "Sound", "components": [{"type": "SoundController"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "Menu", "components": [{"type": "RectTransform", "anchoredPosition": [300, 900]}], "children": [
                {"name": "SoundToggle", "components": [
                  {"type": "RectTransform", "anchoredPosition": [0, -150]},
                  {"type": "Image", "sprite": "icons/sound_on.png"}, {"type": "Button"},
                  {"type": "DropdownSound", "_soundButton": "Canvas/Menu/SoundToggle",
                   "_soundOn": "icons/sound_on.png", "_soundOff": "icons/sound_off.png"}]},
                {"name": "HapticToggle", "components": [
                  {"type": "RectTransform", "anchoredPosition": [0, -300]}, {"type": "Image"}, {"type": "Button"},
                  {"type": "DropdownHaptic", "_hapticButton": "Canvas/Menu/HapticToggle",
                   "hapticImage": "Canvas/Menu/HapticToggle/Mark"}],
                 "children": [{"name": "Mark", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
                {"name": "Settings", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]}]},
            {"name": "Dropdown", "components": [{"type": "DropdownController",
              "_dropdownButton": "Canvas/Menu/Settings",
              "_buttons": ["Canvas/Menu/SoundToggle", "Canvas/Menu/HapticToggle"], "_animationDuration": 0.2}]}])");
    }

    // Counts the selection presets recorded so far and leaves out other kinds of haptics. The
    // number only grows during a test, so tests compare it with an earlier count or with the total
    // they expect.
    int Selections() const {
        const auto recorded = engine::Haptics::Recorded();
        return static_cast<int>(
            std::count_if(recorded.begin(), recorded.end(), [](const engine::HapticEvent& e) {
                return e.kind == engine::HapticEventKind::Preset &&
                       e.preset == engine::HapticPreset::Selection;
            }));
    }
    bool Shown(const std::string& entry) const { return Object("Canvas/Menu/" + entry).enabledSelf(); }
    engine::Vector2 Place(const std::string& entry) const {
        return Get<engine::RectTransform>("Canvas/Menu/" + entry).anchoredPosition();
    }
    void ClickSettings() { Click("Canvas/Menu/Settings"); }
    // Returns with the dropdown fully open: the extra 0.05 s carries it past the last frame of the
    // slide. It clicks the button, which toggles, so it must be called on a closed dropdown, and
    // it adds one selection haptic.
    void Open() {
        ClickSettings();
        StepSeconds(kSlide + 0.05);
    }
    game::DropdownController& dropdown() { return Get<game::DropdownController>("Dropdown"); }
    game::SoundController& sound() { return Get<game::SoundController>("Sound"); }
    game::HapticFeedbackController& haptics() { return Get<game::HapticFeedbackController>("Haptics"); }
    const std::string& SoundIcon() const { return Get<engine::Image>("Canvas/Menu/SoundToggle").sprite; }
};

TEST_F(DropdownTest, EntriesStartHiddenAndStackedOnTheButton) {
    // Hiding and stacking happen when the controller starts, so one frame has to run; before it
    // the entries are still at the positions from the scene.
    Step();
    for (const char* entry : {"SoundToggle", "HapticToggle"}) {
        EXPECT_FALSE(Shown(entry)) << entry;
        EXPECT_EQ(Place(entry), (engine::Vector2{0, 0})) << entry;
    }
}

TEST_F(DropdownTest, OpeningShowsTheEntriesAtOnceAndSlidesThemOut) {
    Step();
    ClickSettings();
    EXPECT_EQ(Selections(), 1);
    // Checked without waiting, since entries that appeared only after the slide would not be seen
    // moving.
    EXPECT_TRUE(Shown("SoundToggle") && Shown("HapticToggle"));
    EXPECT_GT(Place("HapticToggle").y, -300.0f) << "still sliding";
    StepSeconds(kSlide);
    EXPECT_EQ(Place("SoundToggle"), (engine::Vector2{0, -150}));
    EXPECT_EQ(Place("HapticToggle"), (engine::Vector2{0, -300}));
}

TEST_F(DropdownTest, ClosingSlidesBackAndHidesTheEntriesAtTheEnd) {
    Step();
    Open();
    ClickSettings();
    EXPECT_EQ(Selections(), 2);
    // Halfway, at 0.1 s of 0.2 s, the entries must still be visible. The next wait brings the
    // total to 0.25 s, just past the end, where they are hidden and back on the button.
    StepSeconds(kSlide / 2);
    EXPECT_TRUE(Shown("HapticToggle")) << "shown while sliding back";
    StepSeconds(kSlide / 2 + 0.05);
    EXPECT_FALSE(Shown("SoundToggle") || Shown("HapticToggle"));
    EXPECT_EQ(Place("HapticToggle"), (engine::Vector2{0, 0}));
}

TEST_F(DropdownTest, ReopeningWhileSlidingBackKeepsTheEntriesShown) {
    Step();
    Open();
    ClickSettings();
    // The close started here would hide the entries 0.1 s from now, after the next click has
    // opened the dropdown again. The wait of 0.3 s after that click covers both that moment and
    // the whole new slide, so a hide that ignored the reopening would be caught.
    StepSeconds(kSlide / 2);
    ClickSettings();
    StepSeconds(kSlide + 0.1);
    EXPECT_TRUE(Shown("SoundToggle") && Shown("HapticToggle")) << "the late hide finds the dropdown open";
    EXPECT_EQ(Place("HapticToggle"), (engine::Vector2{0, -300}));
}

TEST_F(DropdownTest, CloseMenuClosesOnlyAnOpenDropdown) {
    Step();
    // On a closed dropdown the call must do nothing at all; a haptic would show that it ran the
    // closing steps.
    dropdown().CloseMenu();
    Step();
    EXPECT_EQ(Selections(), 0);
    Open();
    dropdown().CloseMenu();
    // One haptic from opening and one from CloseMenu(), so closing by call gives the same feedback
    // as closing by click.
    EXPECT_EQ(Selections(), 2);
    StepSeconds(kSlide + 0.05);
    EXPECT_FALSE(Shown("SoundToggle"));
}

TEST_F(DropdownTest, TheSoundToggleBuzzesFlipsTheMuteAndSwapsItsIcon) {
    // The icon follows the stored mute only from the second frame, so two frames pass before the
    // toggle is used.
    Step(2);
    Open();
    // Taken after Open(), whose own haptic would otherwise be counted as the toggle's.
    const int before = Selections();
    Click("Canvas/Menu/SoundToggle");
    EXPECT_EQ(Selections(), before + 1);
    EXPECT_TRUE(sound().mute);
    // The stored record must change together with the controller, or the choice would be lost at
    // the next start.
    EXPECT_TRUE(record().audioMuted);
    EXPECT_EQ(SoundIcon(), "icons/sound_off.png");
    Click("Canvas/Menu/SoundToggle");
    EXPECT_EQ(Selections(), before + 2) << "the haptic does not depend on the sound";
    EXPECT_FALSE(sound().mute);
    EXPECT_EQ(SoundIcon(), "icons/sound_on.png");
}

TEST_F(DropdownTest, AStoredSoundMuteShowsTheOffIconFromTheSecondFrame) {
    // The scene is loaded in SetUp() but no frame has run yet, so the controllers still start with
    // this value.
    record().audioMuted = true;
    Step();
    // On the first frame the icon is still the one from the scene; the swap comes one frame later.
    // Code that needs the right icon must therefore allow two frames.
    EXPECT_EQ(SoundIcon(), "icons/sound_on.png");
    Step();
    EXPECT_EQ(SoundIcon(), "icons/sound_off.png");
}

TEST_F(DropdownTest, TheVibrationToggleBuzzesOnlyWhenTurningVibrationOff) {
    Step();
    Open();
    EXPECT_TRUE(Object("Canvas/Menu/HapticToggle/Mark").enabledSelf());
    int before = Selections();
    // The toggle asks for its haptic first and flips the mute after. Turning vibration off
    // therefore still plays one, while turning it on asks when muted and plays none: the count
    // rises by 1 for the first click and by 0 for the second.
    Click("Canvas/Menu/HapticToggle");
    EXPECT_EQ(Selections(), before + 1) << "played while still on";
    EXPECT_TRUE(haptics().mute);
    EXPECT_FALSE(Object("Canvas/Menu/HapticToggle/Mark").enabledSelf());

    before = Selections();
    Click("Canvas/Menu/HapticToggle");
    EXPECT_EQ(Selections(), before) << "requested while still muted";
    EXPECT_FALSE(haptics().mute);
    EXPECT_TRUE(Object("Canvas/Menu/HapticToggle/Mark").enabledSelf());
}

// The stored mute reaches the mark on the first frame, whether the haptics controller starts before the
// toggle or after it.
class HapticMarkTest : public ControllerSceneTest, public ::testing::WithParamInterface<bool> {};

// The mark has to be right after a single frame in both orders, so the toggle cannot rely on the
// haptics controller having started already.
TEST_P(HapticMarkTest, ShowsTheStoredMuteOnTheFirstFrame) {
    const std::string haptics = R"({"name": "Haptics", "components": [{"type": "HapticFeedbackController"}]})";
    const std::string toggle = R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Toggle", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
          {"type": "DropdownHaptic", "_hapticButton": "Canvas/Toggle", "hapticImage": "Canvas/Toggle/Mark"}],
         "children": [{"name": "Mark", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})";
    const bool hapticsFirst = GetParam();
    // The order of the nodes in the array sets the order in which their components start, so
    // swapping the two strings is enough to test both cases.
    Load("[" + ControllerNodes() + "," + (hapticsFirst ? haptics + "," + toggle : toggle + "," + haptics) + "]");
    record().hapticMuted = true;
    Step();
    EXPECT_FALSE(Object("Canvas/Toggle/Mark").enabledSelf());
}

// Bool() gives false and true, so the test runs twice, and the names tell which order failed.
INSTANTIATE_TEST_SUITE_P(StartOrders, HapticMarkTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "HapticsFirst" : "ToggleFirst"; });

}  // namespace
}  // namespace game_tests
