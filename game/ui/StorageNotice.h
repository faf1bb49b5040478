#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handles.h"

namespace game {

// Shows its notice ("Progress is not being saved") for as long as the player's progress does not reach
// lasting storage, and hides it once saving works again. The reason goes to the log and the dump, not the
// screen: the player only needs to know that closing the game now loses what was played.
class StorageNotice : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_notice", _notice);
    }

    // A save can fail or recover at any moment (a write the browser finishes later), so it is looked at
    // every frame; it costs a string test.
    void OnUpdate() override;

private:
    engine::ObjectHandle _notice;
};

}  // namespace game
