/*
 * Builds the UI test scene: the constructor registers the components and makes the canvas, and the
 * helpers add elements under it or under a given parent. AddElement does the work for Element, on
 * which Label and Panel rest; MakeButton starts from a Panel.
 */
#include "UiScene.h"

#include "platform/ui/UiComponents.h"

namespace testing_support {

using namespace engine;

UiScene::UiScene() {
    RegisterUiComponents();
    canvas = &SceneObject::Create("Canvas").AddComponent<Canvas>();
}

RectTransform& AddElement(const std::string& name, Vector2 position, Vector2 size, Transform& parent) {
    SceneObject& object = SceneObject::Create(name, &parent);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& UiScene::Element(const std::string& name, Vector2 position, Vector2 size, Transform* parent) {
    return AddElement(name, position, size, parent ? *parent : canvas->transform());
}

Text& UiScene::Label(const std::string& name, Vector2 size, Transform* parent) {
    return Element(name, {}, size, parent).sceneObject().AddComponent<Text>();
}

Image& UiScene::Panel(const std::string& name, Vector2 position, Vector2 size, Transform* parent) {
    return Element(name, position, size, parent).sceneObject().AddComponent<Image>();
}

Button& UiScene::MakeButton(const std::string& name, Vector2 position, Vector2 size, int& clicks,
                            Transform* parent) {
    Button& button = Panel(name, position, size, parent).sceneObject().AddComponent<Button>();
    // Counts through a reference, so the caller's clicks must live as long as the button can be
    // tapped.
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
}

void UiScene::Tap(Vector2 screen, int finger) {
    QueueTap(screen, finger);
    // One frame for the finger down, one for the up.
    Step(2);
}

}  // namespace testing_support
