/*
 * Lays the main scene out on a list of screen sizes and checks the resulting rectangles in screen
 * coordinates. One test brings up each player screen on each size, with the longest money text,
 * and passes the visible controls, their parts and their labels through ExpectFits(). The other
 * follows the tutorial hand to the board and then to the add-block button. The screen size has to
 * be set before the scene is opened, so both tests open the scene again for each size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "LayoutScreens.h"
#include "MainSceneFixture.h"
#include "game/core/GameController.h"
#include "game/feedback/Tutorial.h"
#include "game/puzzle/Block.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/ui/ScreenControls.h"
#include "game/ui/UIController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using engine::UiRect;
using scenes_tests::kPlayerScreens;
using scenes_tests::kScreens;
using scenes_tests::PlayerScreen;
using scenes_tests::ScreenSize;
using scenes_tests::UseScreen;

// Rectangles meet or leave the screen only by more than rounding.
constexpr float kSlack = 0.5f;

// What the UI may use: the screen less its safe-area insets.
UiRect SafeArea() {
    // The origin is the bottom-left corner with y going up, so the left and bottom insets give the
    // corner and each opposite pair shrinks the size. A 1000 x 2000 screen with insets of 100 at
    // the top and 50 at the bottom gives (0, 50, 1000 x 1850).
    const engine::SafeAreaInsets& in = engine::Screen::safeAreaInsets();
    return {static_cast<float>(in.left), static_cast<float>(in.bottom),
            static_cast<float>(engine::Screen::width() - in.left - in.right),
            static_cast<float>(engine::Screen::height() - in.top - in.bottom)};
}

std::string Describe(const UiRect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

bool Inside(const UiRect& inner, const UiRect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// Measures the shared stretch on each axis, and both must exceed kSlack. Spans 0 to 100 and 100 to
// 200 share 0, so neighbours that touch do not overlap; spans that are apart give a negative
// number. If the second span starts at 99 they share 1, which counts if the other axis agrees.
bool Overlap(const UiRect& a, const UiRect& b) {
    return std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x) > kSlack &&
           std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y) > kSlack;
}

// Every screen the player meets, on every screen shape, with the largest money the record holds: each
// control found lies whole inside the safe area, no two overlap, a control's icons and labels lie inside it, and
// every one-line label fits its box.
class ScreenLayoutTest : public scenes_tests::MainSceneFixture {
protected:
    void OpenWithLargeMoney(const ScreenSize& size) {
        UseScreen(size);
        OpenMain();
        // The record is written directly, so the counter does not know of the change until
        // SetMoneyText() is called. INT_MAX is 2147483647, ten digits, as long as an int amount
        // can get. The step after it lets the new text take effect before anything is measured.
        game::GameController::Instance()->GetGameData().money = INT_MAX;
        game::UIController::Instance()->SetMoneyText();
        Step();
    }

    void ExpectFits() {
        const std::vector<game::ScreenControl> controls = game::VisibleControls();
        // With no controls the loops below would check nothing and pass.
        ASSERT_FALSE(controls.empty());
        const UiRect screen = SafeArea();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const game::ScreenControl& c = controls[i];
            EXPECT_TRUE(Inside(c.rect, screen)) << c.name << " " << Describe(c.rect) << " leaves the safe area";
            // Starting at i + 1 compares each pair once and no control with itself; four controls
            // give six comparisons.
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                EXPECT_FALSE(Overlap(c.rect, controls[j].rect))
                    << c.name << " " << Describe(c.rect) << " overlaps " << controls[j].name << " "
                    << Describe(controls[j].rect);
            }
            ExpectPartsInside(c);
        }
        ExpectLabelsFitTheirBoxes();
    }

    // Matches the full control name, which is the path below Canvas, such as
    // "StorageNotice/Panel".
    static bool Shown(const std::string& name) {
        const std::vector<game::ScreenControl> controls = game::VisibleControls();
        return std::any_of(controls.begin(), controls.end(), [&](const game::ScreenControl& c) { return c.name == name; });
    }

private:
    void ExpectPartsInside(const game::ScreenControl& control) const {
        engine::SceneObject* object = Find("Canvas/" + control.name);
        // A failed assertion leaves only this helper, so ExpectFits() goes on with the remaining
        // controls.
        ASSERT_TRUE(object) << control.name;
        for (const engine::Graphic* part : object->FindAllInChildren<engine::Graphic>()) {
            const UiRect rect = part->Find<engine::RectTransform>()->screenRect();
            EXPECT_TRUE(Inside(rect, control.rect))
                << part->sceneObject().Path() << " " << Describe(rect) << " sticks out of " << control.name;
        }
    }

    void ExpectLabelsFitTheirBoxes() const {
        for (engine::Text* label : Find("Canvas")->FindAllInChildren<engine::Text>()) {
            // A wrapping label breaks its lines to suit the box, so its width proves nothing, and
            // an empty one has no text to measure.
            if (label->wrap || label->text.empty()) continue;
            const float width = label->rectTransform().rect().width;
            // Measured line by line, so a text with line breaks is judged by its widest line and
            // not by its whole length.
            for (const engine::TextLine& line : label->Layout().lines()) {
                EXPECT_LE(line.width, width + kSlack)
                    << label->sceneObject().Path() << " \"" << label->text << "\" runs out of its box";
            }
        }
    }
};

TEST_F(ScreenLayoutTest, EveryScreenFitsEveryScreenShapeWithTheLargestMoney) {
    // With storage refused, so the notice that says so is on every screen too.
    engine::Application::SetPersistentDataProblem("refused for the test");
    for (const ScreenSize& size : kScreens) {
        for (const PlayerScreen& state : kPlayerScreens) {
            SCOPED_TRACE(std::string(state.name) + " at " + size.name);
            OpenWithLargeMoney(size);
            // A state is reached by a click, by a call that ends the level, or by neither; a null
            // button or ending means that step is left out.
            if (state.button) Click(state.button);
            if (state.ending) (game::GameController::Instance()->*state.ending)();
            // Each state brings its own waiting time, so that panels are measured at rest and not
            // halfway through a movement.
            StepSeconds(state.settle);
            // Makes sure that the notice really takes part in the checks; if it were missing,
            // ExpectFits() would pass without it.
            EXPECT_TRUE(Shown("StorageNotice/Panel"));
            ExpectFits();
        }
    }
    // The problem is set for the whole application and not for the scene, so it is cleared here to
    // keep it from reaching later tests.
    engine::Application::SetPersistentDataProblem({});
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ScreenLayoutTest, TheTutorialHandStandsAboveWhatItPointsAtAndOnTheScreen) {
    for (const ScreenSize& size : kScreens) {
        SCOPED_TRACE(size.name);
        UseScreen(size);
        OpenMain();
        game::Tutorial* tutorial = game::Tutorial::Instance();
        engine::SceneObject* hand = Find("Canvas/TutorialHand");
        ASSERT_TRUE(tutorial && hand);
        // The tutorial needs some frames to reach its first step. The limit of 120 lets the
        // assertion below report a tutorial that does not get there, instead of looping forever.
        for (int frame = 0; frame < 120 && tutorial->TutorialIndex != game::Tutorial::kTapFirstSlot; ++frame)
            Step();
        ASSERT_EQ(tutorial->TutorialIndex, game::Tutorial::kTapFirstSlot)
            << "the first level opens on the tutorial's first tap";
        // Gives the hand time to take its place before its rectangle is read.
        StepSeconds(0.2);
        const UiRect screen = SafeArea();
        const UiRect onBoard = hand->Find<engine::RectTransform>()->screenRect();
        EXPECT_TRUE(Inside(onBoard, screen)) << Describe(onBoard);
        auto* board = engine::Engine::Current()->activeScene().FindComponentOfType<game::SlotController>();
        for (const game::Slot* slot : board->Slots()) {
            for (const game::Block* block : slot->Blocks()) {
                // Projects the block's position to the screen, where the hand's rectangle is also
                // measured. Only that one point is tested, so the hand may still cover an edge of
                // a block.
                const engine::Vector3 p =
                    engine::Camera::main()->WorldToScreenPoint(block->transform().position());
                EXPECT_FALSE(onBoard.Contains({p.x, p.y}))
                    << block->sceneObject().Path() << " is under the hand";
            }
        }
        // The add-block step points at the button at the bottom of the screen.
        const UiRect button =
            Find("Canvas/HUD/AddBlockButton")->Find<engine::RectTransform>()->screenRect();
        // ShowAtUI() gets a screen point here, which is why the button's rectangle is read with
        // screenRect(). The hand then needs time to travel before it is measured again.
        tutorial->ShowAtUI(button.center());
        StepSeconds(0.6);
        const UiRect atButton = hand->Find<engine::RectTransform>()->screenRect();
        EXPECT_TRUE(Inside(atButton, screen)) << Describe(atButton);
    }
}

}  // namespace
