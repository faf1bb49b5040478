#pragma once

#include <string>

#include "EngineFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace testing_support {

// A centre-anchored element under `parent` at `position` from the parent's centre.
engine::RectTransform& AddElement(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                                  engine::Transform& parent);

// A headless engine on a 540 x 1170 screen with one canvas of the default 1080 x 2340 reference size, so
// one reference unit is half a pixel; the UI's components are registered for documents and copies.
class UiScene : public EngineFixture {
protected:
    UiScene();

    // A centre-anchored element under `parent` (the canvas when null) at `position` from the parent's centre.
    engine::RectTransform& Element(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                                   engine::Transform* parent = nullptr);
    // A text element at the centre of `parent` (the canvas when null).
    engine::Text& Label(const std::string& name, engine::Vector2 size, engine::Transform* parent = nullptr);
    engine::Image& Panel(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                         engine::Transform* parent = nullptr);
    // An image with a button that counts its clicks in `clicks`.
    engine::Button& MakeButton(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                               int& clicks, engine::Transform* parent = nullptr);
    // Down in the next frame, up in the one after, then both frames run.
    void Tap(engine::Vector2 screen, int finger = 0);

    engine::Canvas* canvas = nullptr;
};

}  // namespace testing_support
