/*
 * Gives UI tests a scene with one canvas and helpers that build on each other: Element makes the
 * rectangle, Panel adds an image to it, and MakeButton adds a button to that.
 */
#include "UiTestScene.h"

#include "platform/ui/UiComponents.h"

namespace ui_tests {

using namespace engine;

UiTest::UiTest() {
    RegisterUiComponents();
    canvas = &SceneObject::Create("Canvas").AddComponent<Canvas>();
}

RectTransform& UiTest::Element(const std::string& name, Vector2 position, Vector2 size, Transform* parent) {
    // A null parent means the canvas.
    SceneObject& object = SceneObject::Create(name, parent ? parent : &canvas->transform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Image& UiTest::Panel(const std::string& name, Vector2 position, Vector2 size, Transform* parent) {
    return Element(name, position, size, parent).sceneObject().AddComponent<Image>();
}

Button& UiTest::MakeButton(const std::string& name, Vector2 position, Vector2 size, int& clicks,
                           Transform* parent) {
    Button& button = Panel(name, position, size, parent).sceneObject().AddComponent<Button>();
    // The listener holds a reference, so clicks must outlive the button.
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
}

void UiTest::Tap(Vector2 screen, int finger) {
    QueueTap(screen, finger);
    Step(2);
}

}  // namespace ui_tests
