#pragma once

#include <optional>

#include "platform/engine/Handles.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/UiRect.h"

namespace engine {
class SceneObject;
class VirtualCamera;
}  // namespace engine

namespace game {

struct LevelShape;

// Moves the play and win cameras, by their position only, so the level's board and model are as large as
// the room between the controls allows (KeepClear marks what to keep clear of), when a level is built and
// whenever the screen changes. On a sideways screen a level is built with its model beside its board.
class ScreenFraming : public engine::Singleton<ScreenFraming> {
public:
    template <class V>
    void Fields(V& v) {
        v("_playCamera", _playCamera);
        v("_winCamera", _winCamera);
        v("_fieldOfView", _fieldOfView);
        v("_marginCss", _marginCss);
        v("_modelGap", _modelGap);
    }

    void OnUpdate() override;

    // Before a level's first frame: lays its world out for the screen's shape, then frames both cameras.
    void PlaceLevel(engine::SceneObject& level);
    // Frames both cameras on the current level for the screen as it is now.
    void Frame();

    // Where the current level's board and model are on the screen now, through the main camera.
    struct View {
        engine::UiRect board, model;
    };
    static std::optional<View> CurrentView();

private:
    struct ScreenState {
        int width = 0, height = 0;
        engine::SafeAreaInsets insets;
        float pixelRatio = 1;
        bool operator==(const ScreenState&) const = default;
    };
    static ScreenState ScreenNow();
    // Moves everything of the level but its board (model, pedestal, ghost) behind the board, or to its left
    // on a sideways screen, where both are as large as the room allows; returns by how much.
    engine::Vector3 PlaceModelSide(engine::SceneObject& level);
    void FramePlay(const LevelShape& shape);
    void FrameWin(const LevelShape& shape);

    engine::ComponentHandle<engine::VirtualCamera> _playCamera;
    engine::ComponentHandle<engine::VirtualCamera> _winCamera;
    // The lens every shake comes back to.
    float _fieldOfView = 60;
    // Room kept between the views and the controls or the screen's edge, in CSS pixels.
    float _marginCss = 8;
    // World units between the board and the model at the least.
    float _modelGap = 1;
    std::optional<ScreenState> _framedFor;
    std::optional<engine::Vector3> _confettiHome;
};

}  // namespace game
