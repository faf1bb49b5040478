/*
 * Creates three render targets of one size, a multisampled scene, a single-sampled frame and a
 * mask, and switches between them. Ensure has to run with a current GL context before the others
 * are of use, since it makes the GL objects; repeating it with the same effective size and sample
 * count changes nothing. Pixels go from the scene through Resolve into the frame texture, and from
 * there to the window through Present or to memory through ReadFrame.
 */
#include "platform/render_gl/FrameTargets.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/render_gl/GlContextLoss.h"

namespace engine {
namespace {

// The filter has to be set: GL's default minifying filter expects mipmaps, and a texture with only
// level 0 would count as incomplete when sampled. The null data pointer reserves storage with
// undefined contents.
GLuint MakeColorTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

// Leaves the new framebuffer bound, which CheckComplete relies on because it tests whatever is
// bound.
GLuint FramebufferOf(GLuint texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return framebuffer;
}

void CheckComplete(const char* what) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Debug::LogError(std::string("The ") + what + " framebuffer is incomplete");
    }
}

}  // namespace

FrameTargets::~FrameTargets() {
    if (LostContextScope::active()) return;
    Release();
}

void FrameTargets::Ensure(int width, int height, int samples) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (_maxSamples == 0) glGetIntegerv(GL_MAX_SAMPLES, &_maxSamples);
    // Clamping comes before the comparison, so an out-of-range request does not rebuild the
    // targets on every call: with a limit of 4, asking for 8 gives 4, which equals the stored 4
    // and returns early. Asking for 0 gives 1.
    samples = std::clamp(samples, 1, std::max(_maxSamples, 1));
    if (width == _width && height == _height && samples == _samples) return;
    // Also runs on first use, when every name is still 0; GL's delete calls ignore 0.
    Release();
    _width = width;
    _height = height;
    _samples = samples;

    glGenRenderbuffers(1, &_sceneColor);
    glBindRenderbuffer(GL_RENDERBUFFER, _sceneColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &_sceneDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, _sceneDepth);
    // Colour and depth need the same sample count, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &_sceneFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _sceneFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _sceneColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _sceneDepth);
    CheckComplete("scene");

    _frameTexture = MakeColorTexture(width, height);
    _frameFramebuffer = FramebufferOf(_frameTexture);
    CheckComplete("frame");
    _maskTexture = MakeColorTexture(width, height);
    _maskFramebuffer = FramebufferOf(_maskTexture);
    CheckComplete("outline mask");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTargets::Release() {
    glDeleteFramebuffers(1, &_sceneFramebuffer);
    glDeleteRenderbuffers(1, &_sceneColor);
    glDeleteRenderbuffers(1, &_sceneDepth);
    glDeleteFramebuffers(1, &_frameFramebuffer);
    glDeleteTextures(1, &_frameTexture);
    glDeleteFramebuffers(1, &_maskFramebuffer);
    glDeleteTextures(1, &_maskTexture);
    _sceneFramebuffer = _sceneColor = _sceneDepth = _frameFramebuffer = _frameTexture = _maskFramebuffer =
        _maskTexture = 0;
    // Zero never equals a clamped request, so the next Ensure rebuilds everything.
    _width = _height = _samples = 0;
}

void FrameTargets::BindScene() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _sceneFramebuffer);
    glViewport(0, 0, _width, _height);
}

void FrameTargets::BindFrame() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _frameFramebuffer);
    glViewport(0, 0, _width, _height);
}

void FrameTargets::BindMask() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _maskFramebuffer);
    glViewport(0, 0, _width, _height);
}

void FrameTargets::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sceneFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _frameFramebuffer);
    // Resolving samples in ES 3.0 demands equal rectangles and matching colour formats, hence
    // GL_RGBA8 in both targets. Depth is not carried over.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTargets::Present() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frameFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> FrameTargets::ReadFrame() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) *
                                     4);
    // Before the first Ensure the size is 0 by 0, and no GL call is made.
    if (pixels.empty()) return pixels;
    glBindFramebuffer(GL_FRAMEBUFFER, _frameFramebuffer);
    // Rows must be contiguous to fit the vector: at width 3 a row is 12 bytes, which an alignment
    // of 8 would pad to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

}  // namespace engine
