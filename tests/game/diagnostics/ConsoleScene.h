/*
 * Builds an on-screen console wired to its own label and content rectangle, ready for tests to log
 * into.
 */
#pragma once

#include <string>

#include "SetField.h"
#include "UiScene.h"
#include "game/diagnostics/OnScreenConsole.h"

namespace game_tests {

// A console whose label sits in a content rectangle, as in the debug panel.
class ConsoleScene : public testing_support::UiScene {
protected:
    ConsoleScene() {
        content = &Element("Content", {}, {600, 0});
        label = &Label("Logs", {600, 0}, &content->transform());
        console = &engine::SceneObject::Create("Console").AddComponent<game::OnScreenConsole>();
        // Both fields are set by name before Clear(), so that it runs with its label and content
        // in place.
        SetField(*console, "_text", engine::ComponentHandle<engine::Text>(label));
        SetField(*console, "_content", engine::ComponentHandle<engine::RectTransform>(content));
        console->Clear();
    }

    // The newest line is at the front; at least one must exist, as front() needs an element.
    const std::string& Newest() const { return console->logs().front(); }

    engine::RectTransform* content = nullptr;
    engine::Text* label = nullptr;
    game::OnScreenConsole* console = nullptr;
};

}  // namespace game_tests
