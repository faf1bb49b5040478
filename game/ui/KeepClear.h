#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace game {

// Marks a part of the UI whose every image and label, shown or hidden, the framing keeps the board and
// the model clear of: the HUD for the play view, the level-end panel for the win view.
class KeepClear : public engine::Component {
public:
    enum class View : std::int32_t { Play = 0, Win = 1 };
    View view = View::Play;

    template <class V>
    void Fields(V& v) {
        v("view", view);
    }
};

}  // namespace game
