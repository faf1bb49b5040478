#pragma once

#include <string>
#include <unordered_map>

#include "platform/render_gl/GlHeaders.h"

namespace engine {

// Textures of the UI's sprite images (PNG and the other formats stb_image reads), loaded on first use.
class SpriteCache {
public:
    SpriteCache() = default;
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;
    ~SpriteCache();

    // The texture of `file` under Application::dataPath() (or at an absolute path). An image that cannot
    // be read gives 0, and one error line the first time.
    GLuint Get(const std::string& file);

private:
    std::unordered_map<std::string, GLuint> _textures;
};

}  // namespace engine
