#pragma once

#include "platform/engine/EngineService.h"
#include "platform/ui/UiDrawList.h"

namespace engine {

// Keeps the frame's canvas draw list, so its storage is reused from frame to frame.
class UiDrawListBuilder : public EngineService {
public:
    const UiDrawList& Build();

private:
    UiDrawList _list;
};

}  // namespace engine
