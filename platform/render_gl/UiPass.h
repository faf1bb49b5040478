#pragma once

#include <cstdint>
#include <vector>

#include "platform/render_gl/GlProgram.h"
#include "platform/ui/UiDrawList.h"

namespace engine {

class SpriteCache;

// The canvas on top of the scene: rounded rects by a signed distance in the fragment shader, fills,
// sprites and glyphs, all quads in one vertex stream. A draw call ends only where the sprite changes.
class UiPass {
public:
    UiPass() = default;
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;
    ~UiPass();

    bool Build(GlDialect dialect);
    // Returns the number of draw calls made.
    int Draw(const UiDrawList& list, int width, int height, SpriteCache& sprites);

private:
    struct Vertex {
        float x, y;            // screen pixels
        float localX, localY;  // from the rect's centre, before rotation
        float halfWidth, halfHeight;
        float radius;
        Color color;
        float u, v;
        float fillMode, fillAmount;
        float kind;  // 0 plain, 1 sprite, 2 glyph
    };
    struct Run {
        std::size_t firstQuad, quadCount;
        GLuint sprite;
    };
    void AddQuad(const UiQuad& quad, float kind);
    void UploadAtlas(const UiFontAtlas& atlas);
    void EnsureIndices(std::size_t quads);
    void UploadVertices();

    GlProgram _program;
    GLint _screen = -1, _spriteSampler = -1, _atlasSampler = -1;
    GLuint _vao = 0, _vertexBuffer = 0, _indexBuffer = 0, _atlasTexture = 0;
    std::size_t _indexQuads = 0, _vertexCapacity = 0;
    std::uint64_t _atlasVersion = 0;
    int _atlasWidth = 0, _atlasHeight = 0;
    std::vector<Vertex> _vertices;
    std::vector<Vertex> _uploaded;  // what the vertex buffer holds
    std::vector<Run> _runs;
};

}  // namespace engine
