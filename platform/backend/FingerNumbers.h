#pragma once

#include <cstdint>
#include <map>

namespace engine {

// Gives each platform touch the lowest finger number free while it is down, as phones number them. The
// mouse is finger 0 on its own, so the backends share this rule for touches only.
class FingerNumbers {
public:
    using PlatformId = std::int64_t;

    // The touch's number; a touch seen for the first time gets one only when it is pressing (-1 otherwise).
    int For(PlatformId touch, bool pressing);
    // The touch is up: its number is free again.
    void Release(PlatformId touch) { _fingers.erase(touch); }

private:
    std::map<PlatformId, int> _fingers;
};

}  // namespace engine
