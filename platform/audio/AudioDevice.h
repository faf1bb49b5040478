#pragma once

namespace engine {

// Where the mixer's sound goes. The frame loop calls Update once per frame with the frame's game time.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void Update(double deltaSeconds) = 0;
};

}  // namespace engine
