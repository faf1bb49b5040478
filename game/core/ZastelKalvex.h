#pragma once

#include "platform/engine/Component.h"

namespace game {

// The one component that talks to the publisher's SDK: initialises it, starts the game when it is
// ready and reports every level start, completion and failure with the one-based level number.
class ZastelKalvex : public engine::Component {
public:
    void OnCreate() override;
    void OnStart() override;

    // The SDK's ready call.
    void OnBrellowKalvexReady();

private:
    void SendLevelComplete();
    void SendLevelStart();
    void SendLevelFail();
};

}  // namespace game
