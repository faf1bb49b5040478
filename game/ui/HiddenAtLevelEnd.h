#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handles.h"

namespace game {

// Hides controls that live outside the in-game HUD (the settings gear, the upgrade button) while a
// level-end panel is shown, so nothing peeks out beside or over the panel; the next level's load shows
// them again.
class HiddenAtLevelEnd : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_objects", _objects);
    }

    void OnStart() override;

private:
    void Hide() { SetShown(false); }
    void Show() { SetShown(true); }
    void SetShown(bool shown);

    std::vector<engine::ObjectHandle> _objects;
};

}  // namespace game
