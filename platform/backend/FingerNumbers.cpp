/*
 * Looks up a touch's number or searches upward from 0 for a free one; with 0 and 2 taken, a new
 * press gets 1.
 */
#include "platform/backend/FingerNumbers.h"

#include <algorithm>

namespace engine {

int FingerNumbers::For(PlatformId touch, bool pressing) {
    if (const auto it = _fingers.find(touch); it != _fingers.end()) return it->second;
    if (!pressing) return -1;
    int lowest = 0;
    while (std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& f) { return f.second == lowest; }))
        ++lowest;
    _fingers.emplace(touch, lowest);
    return lowest;
}

}  // namespace engine
