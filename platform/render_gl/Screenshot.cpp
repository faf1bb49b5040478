/*
 * Writes a rendered frame as an RGB PNG. The overload without pixels finds the running engine's
 * renderer, reads back its last frame and passes it to the other, which flips the rows, drops
 * alpha and writes the file. Both report problems through the returned text, so callers test for
 * an empty string.
 */
#include "platform/render_gl/Screenshot.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render_gl/GlRenderer.h"

namespace engine {

std::string Screenshot::Save(const std::filesystem::path& file) {
    const Engine* engine = Engine::Current();
    const GlRenderer* renderer = engine ? engine->FindService<GlRenderer>() : nullptr;
    if (!renderer || !renderer->attached()) return "nothing is being drawn, so there is no frame to save";
    const FramePixels pixels = renderer->ReadFrame();
    if (pixels.empty()) return "no frame has been drawn yet";
    return Save(pixels, file);
}

std::string Screenshot::Save(const FramePixels& pixels, const std::filesystem::path& file) {
    if (pixels.empty()) return "the frame is empty";
    // PNG rows run top down; the frame's run bottom up. The alpha channel is dropped: frames are opaque.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(pixels.width) *
                                  static_cast<std::size_t>(pixels.height) * 3);
    for (int y = 0; y < pixels.height; ++y) {
        // Output row 0 takes the last source row: with a height of 3 and a width of 2, it starts
        // at byte 2 * 2 * 4 = 16.
        const std::size_t from =
            static_cast<std::size_t>(pixels.height - 1 - y) * static_cast<std::size_t>(pixels.width) * 4;
        const std::size_t to = static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width) * 3;
        for (int x = 0; x < pixels.width; ++x) {
            for (int c = 0; c < 3; ++c)
                rgb[to + static_cast<std::size_t>(x) * 3 + c] =
                    pixels.rgba[from + static_cast<std::size_t>(x) * 4 + c];
        }
    }
    // Given an error code, create_directories does not throw; a folder that could not be made
    // shows up as a failed write below.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // The last argument is the byte length of a row, which has no padding here.
    if (!stbi_write_png(file.string().c_str(), pixels.width, pixels.height, 3, rgb.data(),
                        pixels.width * 3)) {
        return "cannot write " + file.string();
    }
    return "";
}

}  // namespace engine
