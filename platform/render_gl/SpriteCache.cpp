/*
 * Loads image files into mipmapped RGBA textures and keeps each under the name it was asked for.
 * Failures are stored as 0 as well, so a missing image is neither read nor reported again. The
 * cache owns the textures until it is destroyed, so callers must not delete them.
 */
#include "platform/render_gl/SpriteCache.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/render_gl/GlContextLoss.h"

namespace engine {

SpriteCache::~SpriteCache() {
    if (LostContextScope::active()) return;
    for (const auto& [file, texture] : _textures) {
        // Failed images are stored as 0 and have no texture to delete.
        if (texture) glDeleteTextures(1, &texture);
    }
}

GLuint SpriteCache::Get(const std::string& file) {
    // The key is the text as given, so two spellings of one path load two textures.
    if (const auto it = _textures.find(file); it != _textures.end()) return it->second;
    const std::filesystem::path given(file);
    const std::filesystem::path path = given.is_absolute() ? given : Application::dataPath() / given;
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb_image expand every image to RGBA, matching the upload format below;
    // channels receives the file's own count and is not used.
    stbi_uc* pixels = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    GLuint texture = 0;
    if (!pixels) {
        Debug::LogError("Sprite \"" + file + "\" cannot be read from " + path.string() + ": " +
                        stbi_failure_reason());
    } else {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Rows go up as stored, top row first, so a uv's v grows downwards through the image, as the canvas
        // hands them out.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        glGenerateMipmap(GL_TEXTURE_2D);
        // This filter reads the smaller levels, so without the generated mipmaps the texture would
        // be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Clamping keeps filtering at a border from mixing in the opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        stbi_image_free(pixels);
    }
    _textures.emplace(file, texture);
    return texture;
}

}  // namespace engine
