#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class Text;
}

namespace game {

// Shows "FPS: " and the frame rate averaged over the last _filterSize frames.
class FPSMeter : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_text", _text);
        v("_filterSize", _filterSize);
    }

    void OnCreate() override;
    void OnUpdate() override;

    void AddToFilter(float value);
    float GetAverageDeltaTime() const;

private:
    engine::ComponentHandle<engine::Text> _text;
    int _filterSize = 1;
    // Oldest first; frames not yet seen count as 0.
    std::vector<float> _deltaTimes;
};

}  // namespace game
