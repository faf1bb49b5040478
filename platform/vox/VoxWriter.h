#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/vox/VoxModel.h"

namespace engine {

struct VoxWriteResult {
    std::vector<std::uint8_t> bytes;
    std::string error;  // empty on success
};

// Writes one model as a version 150 .vox file (MAIN with SIZE, XYZI, RGBA), turning the game's y-up axes
// back into the file's z-up ones (see VoxReader.h). The voxels keep their order.
class VoxWriter {
public:
    // A model that breaks its rules gives an error and no bytes.
    static VoxWriteResult Serialize(const VoxModel& model);
    // Returns the error, empty on success; errors name the file.
    static std::string WriteFile(const std::filesystem::path& path, const VoxModel& model);
};

}  // namespace engine
