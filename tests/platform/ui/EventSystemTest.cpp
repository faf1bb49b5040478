/*
 * Builds small button scenes, feeds them touches through the engine's input queue and checks which
 * element gets the press, the click or the over-UI answer. QueuePointer only queues an event; a
 * Step has to run before its effect can be read. Buttons from MakeButton count their clicks into
 * an int of the test, so a wrong target shows up as a wrong counter. Positions and sizes are in
 * canvas units and touches in pixels, two units to the pixel, with y growing upwards. The last
 * test loads its scene from JSON instead, and a click there calls a method of a registered
 * component.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiScene.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneDocument.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace ui_tests {
namespace {

using namespace engine;

// A scene component whose methods a document binds to a button.
class ClickCounter : public Component {
public:
    int count = 0;
    // Sums the arguments instead of counting calls, so the total also proves that the bound
    // argument arrived: one click bound to 5 leaves 5, not 1.
    void Add(int n) { count += n; }
};

class EventSystemTest : public testing_support::UiScene {
protected:
    // Screen points: the canvas centre is (270, 585); one reference unit is half a pixel.
    static constexpr Vector2 kCentre{270, 585};
};

TEST_F(EventSystemTest, TheTopmostElementUnderATouchGetsTheClick) {
    int below = 0, above = 0, overlay = 0;
    // In pixels Below spans x 120 to 320 and Above 220 to 420, both y 535 to 635. The centre (270,
    // 585) lies in both, x = 150 in Below alone, and y = 785 in neither.
    MakeButton("Below", {-100, 0}, {400, 200}, below);
    MakeButton("Above", {100, 0}, {400, 200}, above);  // a later sibling draws on top
    Tap(kCentre);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    Tap({kCentre.x - 120, kCentre.y});
    EXPECT_EQ(below, 1);
    Tap({kCentre.x, kCentre.y + 200});
    EXPECT_EQ(above, 1) << "a touch on nothing clicks nothing";
    EXPECT_EQ(below, 1);

    // A canvas of a higher sorting order lies over the first one, whatever the creation order.
    Canvas& popup = SceneObject::Create("Popup").AddComponent<Canvas>();
    popup.sortingOrder = 1;
    // The popup button lies over the overlap of the two older ones. Its canvas has order 1 against
    // 0, so it takes the touch and Above stays at 1.
    MakeButton("Close", {}, {100, 100}, overlay, &popup.transform());
    canvas->sortingOrder = 0;
    Tap(kCentre);
    EXPECT_EQ(overlay, 1);
    EXPECT_EQ(above, 1);
}

TEST_F(EventSystemTest, AButtonThatCannotTakeTheClickDoesNothingWithIt) {
    struct Case {
        const char* what;
        bool interactable, enabled;
        int expectedBelow;  // clicks that reach the button underneath
    };
    const Case cases[] = {
        {"not interactable: takes the touch", false, true, 0},
        {"component disabled: the touch goes on to its parents, not to siblings below", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counters live for one pass of the loop, so the buttons that count into them are
        // destroyed before the next pass. Leftovers would also still lie under the next touch.
        int below = 0, top = 0;
        Button& under = MakeButton("Under", {}, {300, 300}, below);
        Button& over = MakeButton("Over", {}, {200, 200}, top);
        over.interactable = c.interactable;
        over.enabled = c.enabled;
        Tap(kCentre);
        EXPECT_EQ(top, 0);
        EXPECT_EQ(below, c.expectedBelow);
        Destroy(under.sceneObject());
        Destroy(over.sceneObject());
        Step();
    }

    int parentClicks = 0, childClicks = 0;
    Button& parent = MakeButton("Parent", {}, {300, 300}, parentClicks);
    Button& child = MakeButton("Child", {}, {100, 100}, childClicks, &parent.transform());
    // Here the button underneath is the parent, not a sibling, so the touch that the disabled
    // child does not take reaches it.
    child.enabled = false;
    Tap(kCentre);
    EXPECT_EQ(parentClicks, 1) << "a disabled button hands the touch up the tree";
    EXPECT_EQ(childClicks, 0);
}

TEST_F(EventSystemTest, GraphicsWithoutRaycastTargetLetTouchesThroughAndLabelsLeadToTheirButton) {
    int clicks = 0;
    Button& button = MakeButton("Button", {}, {300, 300}, clicks);
    // The label covers the whole button, so the touch meets the text first and has to find the
    // button by going up to the parent.
    Text& label = Label("Label", {300, 300}, &button.transform());
    label.text = "Play";
    // Glass is created last and covers the centre, so it lies over the button; raycastTarget
    // decides whether it takes the touch.
    Image& glass = Panel("Glass", {}, {1000, 1000});
    glass.raycastTarget = false;
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);

    glass.raycastTarget = true;
    Tap(kCentre);
    EXPECT_EQ(clicks, 1) << "a panel over the button now takes the touch";
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOnTheElementThatWasPressed) {
    int left = 0, right = 0;
    Button& a = MakeButton("Left", {-200, 0}, {200, 200}, left);
    MakeButton("Right", {200, 0}, {200, 200}, right);
    // x = 170 is the middle of Left (120 to 220) and x = 370 the middle of Right (320 to 420).
    const Vector2 onLeft{kCentre.x - 100, kCentre.y}, onRight{kCentre.x + 100, kCentre.y};

    engine->input().QueuePointer(0, PointerEvent::Down, onLeft);
    Step();
    EXPECT_TRUE(a.isPressed());
    // Called directly to bring the drawn colour up to date with the press before it is read; the
    // later colour checks rely on the frames run by Step.
    a.OnAfterUpdate();
    EXPECT_EQ(a.targetGraphic.Get()->drawColor(), a.pressedColor) << "the pressed look";
    engine->input().QueuePointer(0, PointerEvent::Move, onRight);
    engine->input().QueuePointer(0, PointerEvent::Up, onRight);
    // Two events wait for the same finger, so two frames are run before the result is read.
    Step(2);
    EXPECT_FALSE(a.isPressed());
    EXPECT_EQ(left + right, 0) << "released elsewhere: no click anywhere";
    EXPECT_EQ(a.targetGraphic.Get()->drawColor(), a.normalColor);

    // One event per frame, so the press really spends a frame off the button before it comes back.
    // What counts is where the finger is at the release, not the path it took.
    for (const auto& [event, where] :
         {std::pair{PointerEvent::Down, onLeft}, std::pair{PointerEvent::Move, onRight},
          std::pair{PointerEvent::Move, onLeft}, std::pair{PointerEvent::Up, onLeft}}) {
        engine->input().QueuePointer(0, event, where);
        Step();
    }
    EXPECT_EQ(left, 1) << "wandering off and back still clicks";

    engine->input().QueuePointer(0, PointerEvent::Down, onLeft);
    engine->input().QueuePointer(0, PointerEvent::Cancel, onLeft);
    Step(2);
    EXPECT_EQ(left, 1) << "a cancelled touch clicks nothing";

    a.interactable = false;
    Step();
    EXPECT_EQ(a.targetGraphic.Get()->drawColor(), a.disabledColor);
}

TEST_F(EventSystemTest, OverUiIsAnsweredPerFinger) {
    int clicks = 0;
    Button& button = MakeButton("Button", {}, {200, 200}, clicks);
    EventSystem& events = EventSystem::current();
    engine->input().QueuePointer(0, PointerEvent::Down, kCentre);
    // Finger 1 lands in the corner, outside the button's 220 to 320 px in x, so the same frame
    // holds one finger on the UI and one beside it.
    engine->input().QueuePointer(1, PointerEvent::Down, {10, 10});
    Step();
    EXPECT_TRUE(events.IsPointerOverUi(0));
    EXPECT_FALSE(events.IsPointerOverUi(1));
    EXPECT_FALSE(events.IsPointerOverUi(2)) << "no such finger";

    // No Step lies between this and the question, so the answer has to reflect the scene at the
    // moment of the call, not a result kept from the last frame.
    button.sceneObject().SetEnabled(false);
    EXPECT_FALSE(events.IsPointerOverUi(0)) << "hidden elements are not there";
    button.sceneObject().SetEnabled(true);
    engine->input().QueuePointer(0, PointerEvent::Up, kCentre);
    engine->input().QueuePointer(1, PointerEvent::Up, {10, 10});
    Step(2);
    EXPECT_FALSE(events.IsPointerOverUi(0)) << "the finger is gone";
}

TEST_F(EventSystemTest, RotatedAndScaledElementsAreHitWhereTheyAreDrawn) {
    int clicks = 0;
    // 400 x 100 units turned upright: 50 px wide, 200 px tall on screen.
    Button& button = MakeButton("Bar", {}, {400, 100}, clicks);
    // Upright, the bar reaches 25 px to either side and 100 px up and down, so 90 px up hits and
    // 90 px sideways misses. At half scale it reaches 50 px up, and the first point misses as
    // well.
    button.transform().SetLocalEulerAngles({0, 0, 90});
    Tap({kCentre.x, kCentre.y + 90});
    EXPECT_EQ(clicks, 1);
    Tap({kCentre.x + 90, kCentre.y});
    EXPECT_EQ(clicks, 1);
    button.transform().SetLocalScale({0.5f, 0.5f, 1});
    Tap({kCentre.x, kCentre.y + 90});
    EXPECT_EQ(clicks, 1) << "shrunk to half, the bar no longer reaches there";
}

TEST_F(EventSystemTest, AClickRunsTheCallsADocumentBindsToTheButton) {
    // The document names the type and its method as strings, so both are registered before
    // LoadInto reads them.
    ComponentRegistry::Get().Register<ClickCounter>("ClickCounter").Method("Add", &ClickCounter::Add);
    // Score stands after the button that names it as target, so the binding has to work for an
    // object listed later in the document.
    const auto document = nlohmann::json::parse(R"({"name": "Menu", "objects": [
      {"name": "Menu", "components": [{"type": "Canvas"}], "children": [
        {"name": "Play", "components": [
          {"type": "RectTransform", "sizeDelta": [400, 200], "anchoredPosition": [0, -300]},
          {"type": "Image", "color": "#3366FFFF", "cornerRadius": 24},
          {"type": "Button", "onClick": [{"target": "Score", "component": "ClickCounter", "method": "Add", "argument": 5}]}]}]},
      {"name": "Score", "components": [{"type": "ClickCounter"}]}]})");
    ASSERT_TRUE(SceneDocument::LoadInto(engine->activeScene(), document, "menu.json"));
    Step();
    ClickCounter* score = engine->activeScene().FindComponentOfType<ClickCounter>();
    ASSERT_NE(score, nullptr);
    // An anchoredPosition of -300 units is 150 px below the centre. The button spans y 385 to 485
    // and the touch lands at 435.
    Tap({kCentre.x, kCentre.y - 150});
    EXPECT_EQ(score->count, 5);
}

}  // namespace
}  // namespace ui_tests
