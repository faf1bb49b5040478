#include "app/web/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace voxelsort {

void FrameStats::Add(double milliseconds) {
    if (_latest.size() < kWindow) {
        _latest.push_back(milliseconds);
    } else {
        _latest[_frames % kWindow] = milliseconds;
    }
    ++_frames;
}

double FrameStats::Percentile(double share) const {
    if (_latest.empty()) return 0;
    std::vector<double> sorted = _latest;
    // The nearest rank: the smallest value with at least `share` of the frames at or below it.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    const auto nth = sorted.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(rank, 1) - 1);
    std::nth_element(sorted.begin(), nth, sorted.end());
    return *nth;
}

}  // namespace voxelsort
