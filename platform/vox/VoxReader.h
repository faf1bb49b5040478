#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/vox/VoxModel.h"

namespace engine {

struct VoxReadResult {
    std::optional<VoxModel> model;
    std::string error;  // empty exactly when model holds a value
};

// Reads one model from a .vox file ("VOX " version 150 or 200: MAIN holding SIZE, XYZI and an optional RGBA;
// every other chunk is skipped). Files with several models are refused rather than cut down silently.
//
// Axes: the file is z-up, with the model's front facing -y (the editor's default view). The game is y-up and
// right-handed with the front facing +z, so a file cell (fx, fy, fz) in a file model of size (sx, sy, sz)
// becomes the game cell (fx, fz, sy - 1 - fy) of a model of size (sx, sz, sy). This is a true rotation, not a
// mirror: a model keeps its handedness. VoxWriter applies the inverse.
//
// Anything that does not fit the format gives a clear error and no model; nothing a file holds can make the
// reader read out of bounds or allocate more than the file's own size.
class VoxReader {
public:
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

    static VoxReadResult Parse(std::span<const std::uint8_t> bytes);
    // Errors name the file.
    static VoxReadResult ReadFile(const std::filesystem::path& path);
};

}  // namespace engine
