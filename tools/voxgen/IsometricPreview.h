#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/vox/VoxModel.h"

namespace voxgen {

// A quick look at a model without the game: two isometric views (front-right and front-left, from above)
// side by side, flat-shaded, drawn on the CPU.
class IsometricPreview {
public:
    static constexpr int kViewSize = 320;

    explicit IsometricPreview(const engine::VoxModel& model);

    int Width() const { return 2 * kViewSize; }
    int Height() const { return kViewSize; }
    const std::vector<std::uint8_t>& Rgba() const { return _rgba; }

    // Returns the error, empty on success.
    std::string WritePng(const std::filesystem::path& path) const;

private:
    void DrawView(const engine::VoxModel& model, int viewIndex);

    std::vector<std::uint8_t> _rgba;
};

}  // namespace voxgen
