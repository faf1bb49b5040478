/*
 * Draws a UiDrawList as one stream of textured, rounded and partly filled quads. Draw turns the
 * quads into vertices and groups them into runs that share a sprite texture, then refreshes the
 * atlas, index and vertex buffers where needed and issues one indexed call per run. Quads keep
 * their list order, so later ones blend over earlier ones. Build must have succeeded before Draw,
 * since the vertex array, buffers and atlas texture come from there.
 */
#include "platform/render_gl/UiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>

#include "platform/render_gl/GlContextLoss.h"
#include "platform/render_gl/SpriteCache.h"

namespace engine {
namespace {

// Maps pixels to clip space with y pointing up, so (0, 0) is the bottom left of the screen. On an
// 800 pixel wide screen x = 200 becomes 200 / 800 * 2 - 1 = -0.5.
const char* const kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aHalfSize;
layout(location = 3) in float aRadius;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec2 aUv;
layout(location = 6) in vec2 aFill;
layout(location = 7) in float aKind;
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vHalfSize;
out float vRadius;
out vec4 vColor;
out vec2 vUv;
out vec2 vFill;
out float vKind;
void main() {
    vLocal = aLocal;
    vHalfSize = aHalfSize;
    vRadius = aRadius;
    vColor = aColor;
    vUv = aUv;
    vFill = aFill;
    vKind = aKind;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Alpha is multiplied by each effect in turn: texture, rounded corner, then fill. Kind is compared
// halfway between its values, so interpolation error cannot change it. With half size (50, 20) and
// radius 10, the edge point (50, 0) gives q = (10, -10), distance 0 and alpha 0.5, which smooths
// the edge over one pixel. Fill mode 1 grows from the left and 2 from the bottom: width 100 at
// 0.25 fades out around 25 pixels. Mode 3 swaps the atan arguments to measure from the top, so a
// point straight to the right is a turn of 0.25.
const char* const kFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vLocal;
in vec2 vHalfSize;
in float vRadius;
in vec4 vColor;
in vec2 vUv;
in vec2 vFill;
in float vKind;
uniform sampler2D uSprite;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    vec4 color = vColor;
    if (vKind > 1.5) color.a *= texture(uAtlas, vUv).r;
    else if (vKind > 0.5) color *= texture(uSprite, vUv);
    if (vRadius > 0.0) {
        vec2 q = abs(vLocal) - (vHalfSize - vec2(vRadius));
        float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;
        color.a *= clamp(0.5 - distance, 0.0, 1.0);
    }
    int mode = int(vFill.x + 0.5);
    if (mode == 1) {
        color.a *= clamp(vFill.y * 2.0 * vHalfSize.x - (vLocal.x + vHalfSize.x) + 0.5, 0.0, 1.0);
    } else if (mode == 2) {
        color.a *= clamp(vFill.y * 2.0 * vHalfSize.y - (vLocal.y + vHalfSize.y) + 0.5, 0.0, 1.0);
    } else if (mode == 3) {
        // Clockwise from the top.
        float turn = atan(vLocal.x, vLocal.y) / 6.2831853;
        if (turn < 0.0) turn += 1.0;
        if (turn > vFill.y) discard;
    }
    if (color.a <= 0.0) discard;
    fragColor = color;
}
)";

// While a buffer is bound, GL reads these pointer arguments as byte offsets into it.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

// Needs the GL context current, unless the context is lost and the deletes are skipped. Names
// still 0 because Build never ran are ignored by GL.
UiPass::~UiPass() {
    if (LostContextScope::active()) return;
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteTextures(1, &_atlasTexture);
}

bool UiPass::Build(GlDialect dialect) {
    // A failed program returns before any buffer or texture is created.
    if (!_program.Build("ui", kVertexShader, kFragmentShader, dialect)) return false;
    _screen = _program.Uniform("uScreen");
    _spriteSampler = _program.Uniform("uSprite");
    _atlasSampler = _program.Uniform("uAtlas");

    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    // The vertex array records the index buffer binding and, with each attribute pointer, the
    // vertex buffer bound at that time. Draw therefore only has to bind the vertex array.
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    const auto attribute = [](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, Offset(offset));
    };
    // Locations and component counts must match the layout declarations in the vertex shader.
    attribute(0, 2, offsetof(Vertex, x));
    attribute(1, 2, offsetof(Vertex, localX));
    attribute(2, 2, offsetof(Vertex, halfWidth));
    attribute(3, 1, offsetof(Vertex, radius));
    attribute(4, 4, offsetof(Vertex, color));
    attribute(5, 2, offsetof(Vertex, u));
    attribute(6, 2, offsetof(Vertex, fillMode));
    attribute(7, 1, offsetof(Vertex, kind));
    glBindVertexArray(0);

    glGenTextures(1, &_atlasTexture);
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    // A single zero texel keeps the texture usable before an atlas arrives: glyphs then sample
    // zero coverage and are discarded. The stored atlas size stays 0, so the first real atlas
    // allocates its own storage.
    const std::uint8_t empty = 0;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &empty);
    // There are no mipmaps, and the default minifying filter would need them for the texture to be
    // complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

void UiPass::UploadAtlas(const UiFontAtlas& atlas) {
    // GL reads width * height bytes from the pointer, so an atlas with too few pixels is ignored
    // and the previous texture stays in use.
    const bool sized =
        atlas.width > 0 && atlas.height > 0 &&
        atlas.pixels.size() >= static_cast<std::size_t>(atlas.width) * static_cast<std::size_t>(atlas.height);
    // The stored size starts at 0, so the first valid atlas is uploaded even if its version is 0.
    if (!sized ||
        (atlas.version == _atlasVersion && atlas.width == _atlasWidth && atlas.height == _atlasHeight))
        return;
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    // Rows are tightly packed single bytes. With the default alignment of 4, a row 5 pixels wide
    // would be read as 8 bytes and the image would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // An atlas of unchanged size reuses the texture's storage; a new size needs a new allocation.
    if (atlas.width == _atlasWidth && atlas.height == _atlasHeight) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas.width, atlas.height, GL_RED, GL_UNSIGNED_BYTE,
                        atlas.pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width, atlas.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas.pixels.data());
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    _atlasVersion = atlas.version;
    _atlasWidth = atlas.width;
    _atlasHeight = atlas.height;
}

// The index pattern is the same for every frame, so the buffer is rebuilt only when more quads are
// needed than it covers. Growing by half keeps a slowly growing canvas from rebuilding each time:
// 10 quads make room for 15.
void UiPass::EnsureIndices(std::size_t quads) {
    if (quads <= _indexQuads) return;
    _indexQuads = quads + quads / 2;
    std::vector<std::uint32_t> indices;
    indices.reserve(_indexQuads * 6);
    // Two triangles share the diagonal of the four vertices AddQuad appends; quad 1 gets 4, 5, 6
    // and 4, 6, 7.
    for (std::uint32_t q = 0; q < _indexQuads; ++q) {
        const std::uint32_t base = q * 4;
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

// Rotates the corners about the pivot, counter-clockwise for positive angles, while the local
// coordinates stay unrotated so that corners and fills turn with the quad. A 100 by 50 quad at the
// origin with its pivot in the middle, turned 90 degrees, moves its bottom left corner from (0, 0)
// to (75, -25).
void UiPass::AddQuad(const UiQuad& q, float kind) {
    const float halfWidth = q.width * 0.5f, halfHeight = q.height * 0.5f;
    const float pivotX = q.x + q.width * q.pivotX, pivotY = q.y + q.height * q.pivotY;
    const float angle = q.rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(angle), s = std::sin(angle);
    // Counter-clockwise from the bottom left; the image's top row (v0) goes to the rect's top edge.
    const float corners[4][4] = {
        {0, 0, q.u0, q.v1}, {1, 0, q.u1, q.v1}, {1, 1, q.u1, q.v0}, {0, 1, q.u0, q.v0}};
    for (const auto& corner : corners) {
        const float dx = q.x + q.width * corner[0] - pivotX, dy = q.y + q.height * corner[1] - pivotY;
        // The radius is limited to half the shorter side: 30 on a 100 by 40 quad becomes 20, which
        // gives round ends.
        _vertices.push_back({pivotX + dx * c - dy * s, pivotY + dx * s + dy * c, (corner[0] - 0.5f) * q.width,
                             (corner[1] - 0.5f) * q.height, halfWidth, halfHeight,
                             std::min(q.cornerRadius, std::min(halfWidth, halfHeight)), q.color, corner[2],
                             corner[3], static_cast<float>(q.fill), q.fillAmount, kind});
    }
}

void UiPass::UploadVertices() {
    // A canvas that did not change since the last frame is on the GPU already.
    const std::size_t bytes = _vertices.size() * sizeof(Vertex);
    if (_uploaded.size() == _vertices.size() && std::memcmp(_uploaded.data(), _vertices.data(), bytes) == 0)
        return;
    // Respecifying the storage with no data lets the driver hand out fresh memory while earlier
    // draws still read the old, instead of waiting for them.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    if (bytes > _vertexCapacity) _vertexCapacity = bytes + bytes / 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _vertices.data());
    // The sent vertices become the reference for the next comparison; Draw clears the vector
    // received in exchange before filling it.
    std::swap(_uploaded, _vertices);
}

int UiPass::Draw(const UiDrawList& list, int width, int height, SpriteCache& sprites) {
    if (list.quads.empty()) return 0;
    _vertices.clear();
    _runs.clear();
    for (std::size_t i = 0; i < list.quads.size(); ++i) {
        const UiQuad& quad = list.quads[i];
        // A sprite for which the cache gives 0 is drawn as a plain quad in its own color.
        const GLuint sprite = !quad.glyph && !quad.sprite.empty() ? sprites.Get(quad.sprite) : 0;
        AddQuad(quad, quad.glyph ? 2.0f : sprite ? 1.0f : 0.0f);
        // Plain and glyph quads draw under any sprite; only a new sprite starts a new call.
        if (_runs.empty() || (sprite && _runs.back().sprite && sprite != _runs.back().sprite)) {
            // A run that began with plain or glyph quads takes the first sprite that follows. The
            // sequence plain, A, glyph, A, B gives one run of four quads with A and one of a
            // single quad with B.
            _runs.push_back({i, 0, sprite});
        }
        if (sprite) _runs.back().sprite = sprite;
        ++_runs.back().quadCount;
    }
    // The atlas upload binds and then unbinds its texture on the active unit, so it has to come
    // before the textures are bound for drawing.
    if (list.atlas) UploadAtlas(*list.atlas);
    EnsureIndices(list.quads.size());

    glBindVertexArray(_vao);
    UploadVertices();

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colors are not premultiplied. Alpha uses a factor of one so that the target keeps its
    // coverage: alpha 0.5 over an opaque pixel gives 0.5 + 0.5 = 1, where a source alpha factor
    // would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    glUniform2f(_screen, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(_spriteSampler, 0);
    glUniform1i(_atlasSampler, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    int draws = 0;
    for (const Run& run : _runs) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, run.sprite);
        // Each quad takes six 32-bit indices, so a run starting at quad 4 begins at index 24, byte
        // 96.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_INT,
                       Offset(run.firstQuad * 6 * sizeof(std::uint32_t)));
        ++draws;
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Unit 0 is left active with nothing bound. Depth testing and culling stay off, so a later
    // pass that needs them has to enable them.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    return draws;
}

}  // namespace engine
