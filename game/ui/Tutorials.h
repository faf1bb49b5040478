#pragma once

#include "game/ui/TutorialType.h"
#include "platform/engine/Handles.h"

namespace game {

// The hint object a scene shows for one kind of tutorial.
struct Tutorials {
    TutorialType tutorial = TutorialType::TapToPlay;
    engine::ObjectHandle tutorialScene;

    template <class V>
    void Fields(V& v) {
        v("tutorial", tutorial);
        v("tutorialScene", tutorialScene);
    }
};

}  // namespace game
