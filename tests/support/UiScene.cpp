#include "UiScene.h"

namespace game_tests {

using namespace engine;

UiScene::UiScene() {
    canvas = &SceneObject::Create("Canvas").AddComponent<Canvas>();
}

RectTransform& UiScene::Element(const std::string& name, Vector2 position, Vector2 size, Transform* parent) {
    SceneObject& object = SceneObject::Create(name, parent ? parent : &canvas->transform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Text& UiScene::Label(const std::string& name, Vector2 size, Transform* parent) {
    return Element(name, {}, size, parent).sceneObject().AddComponent<Text>();
}

Image& UiScene::Picture(const std::string& name, Vector2 position, Vector2 size, Transform* parent) {
    return Element(name, position, size, parent).sceneObject().AddComponent<Image>();
}

Button& UiScene::MakeButton(const std::string& name, Vector2 position, Transform* parent) {
    return Picture(name, position, {200, 100}, parent).sceneObject().AddComponent<Button>();
}

void UiScene::Click(const Button& button) {
    const RectTransform& rect = *button.Find<RectTransform>();
    QueueTap(rect.screenRect().center());
    Step(2);
}

}  // namespace game_tests
