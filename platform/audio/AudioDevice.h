#pragma once

namespace engine {

// Where the mixer's sound goes. The frame loop calls Update once per frame with the frame's game time.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void Update(double deltaSeconds) = 0;
    // The application rests (a hidden page): no sound until it is resumed.
    virtual void SetSuspended(bool suspended) { _suspended = suspended; }
    // Sound goes out now: not while suspended, nor while a page's audio waits for the player's first touch.
    virtual bool IsRunning() const { return !_suspended; }

private:
    bool _suspended = false;
};

}  // namespace engine
