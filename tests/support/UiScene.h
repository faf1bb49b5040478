#pragma once

#include <string>

#include "EngineFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game_tests {

// A headless engine with one screen-space canvas, and the widgets the tests put on it.
class UiScene : public testing_support::EngineFixture {
protected:
    UiScene();

    // A centre-anchored element under `parent` (the canvas when null).
    engine::RectTransform& Element(const std::string& name, engine::Vector2 position = {},
                                   engine::Vector2 size = {200, 100}, engine::Transform* parent = nullptr);
    engine::Text& Label(const std::string& name, engine::Vector2 size = {400, 100},
                        engine::Transform* parent = nullptr);
    engine::Image& Picture(const std::string& name, engine::Vector2 position = {},
                           engine::Vector2 size = {200, 100}, engine::Transform* parent = nullptr);
    engine::Button& MakeButton(const std::string& name, engine::Vector2 position,
                               engine::Transform* parent = nullptr);
    // A finger down and up at the button's centre, through the event system; both frames run.
    void Click(const engine::Button& button);

    engine::Canvas* canvas = nullptr;
};

}  // namespace game_tests
