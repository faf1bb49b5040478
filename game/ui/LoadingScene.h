#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace engine {
class AsyncOperation;
class Image;
class Text;
}  // namespace engine

namespace game {

// The loading scene: speaks the player's language from its first frame, animates "Loading" with its dots and loads the main scene in the background, the
// fill bar following the load, with the collector off and high loading priority until it completes.
class LoadingScene : public engine::Component {
public:
    engine::ComponentHandle<engine::Image> fillBar;
    engine::ComponentHandle<engine::Text> loadingText;
    engine::ObjectHandle imageLogo;

    template <class V>
    void Fields(V& v) {
        v("fillBar", fillBar);
        v("loadingText", loadingText);
        v("imageLogo", imageLogo);
    }

    void OnCreate() override;
    void OnStart() override;

    engine::Routine LoadingText();
    engine::Routine LoadMainScene();
    // Runs after the main scene has replaced this one, so it touches only the engine's settings.
    static void CompleteLoading(engine::AsyncOperation& operation);

private:
    engine::Routine StartUp();
};

}  // namespace game
