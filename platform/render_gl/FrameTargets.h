#pragma once

#include <cstdint>
#include <vector>

#include "platform/render_gl/GlHeaders.h"

namespace engine {

// The framebuffers of a frame: the multisampled scene, the resolved frame (which also takes the outline
// and the UI, and stays readable after the frame is shown) and the outline's silhouette mask.
class FrameTargets {
public:
    FrameTargets() = default;
    FrameTargets(const FrameTargets&) = delete;
    FrameTargets& operator=(const FrameTargets&) = delete;
    ~FrameTargets();

    // (Re)creates the targets when the size or the sample count changed.
    void Ensure(int width, int height, int samples);
    int width() const { return _width; }
    int height() const { return _height; }

    void BindScene() const;
    void BindFrame() const;
    void BindMask() const;
    GLuint maskTexture() const { return _maskTexture; }
    // Scene into frame.
    void Resolve() const;
    // Frame onto the window's own framebuffer.
    void Present() const;
    // The frame's RGBA pixels, bottom row first.
    std::vector<std::uint8_t> ReadFrame() const;

private:
    void Release();

    int _width = 0, _height = 0, _samples = 0;
    GLint _maxSamples = 0;
    GLuint _sceneFramebuffer = 0, _sceneColor = 0, _sceneDepth = 0;
    GLuint _frameFramebuffer = 0, _frameTexture = 0;
    GLuint _maskFramebuffer = 0, _maskTexture = 0;
};

}  // namespace engine
