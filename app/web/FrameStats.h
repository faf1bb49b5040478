#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace voxelsort {

// The CPU time of the game's own frame work, for the page's stats(): every frame counts, the median and
// the 95th percentile come from the latest kWindow frames.
class FrameStats {
public:
    static constexpr std::size_t kWindow = 3600;

    void Add(double milliseconds);
    std::uint64_t frames() const { return _frames; }
    // 0 before the first frame.
    double Median() const { return Percentile(0.5); }
    double P95() const { return Percentile(0.95); }

private:
    double Percentile(double share) const;

    std::vector<double> _latest;  // a ring of the latest kWindow frames
    std::uint64_t _frames = 0;
};

}  // namespace voxelsort
