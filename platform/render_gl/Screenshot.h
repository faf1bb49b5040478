#pragma once

#include <filesystem>
#include <string>

#include "platform/render_gl/FramePixels.h"

namespace engine {

// Pictures of frames as PNG files.
class Screenshot {
public:
    // The running engine's last drawn frame; returns the problem, or "" once written.
    static std::string Save(const std::filesystem::path& file);
    static std::string Save(const FramePixels& pixels, const std::filesystem::path& file);
};

}  // namespace engine
