#pragma once

namespace engine {

// The application's paused state as the platform reports it (focus lost, page hidden, sent to the
// background). Platforms report the same change several ways, so only real changes reach the engine's
// pause step.
class ApplicationFocus {
public:
    void SetPaused(bool paused);
    bool paused() const { return _paused; }

private:
    bool _paused = false;
};

}  // namespace engine
