#pragma once

#include <string>

#include "EngineFixture.h"
#include "TestWindow.h"
#include "platform/engine/Camera.h"
#include "platform/render_gl/FramePixels.h"
#include "platform/render_gl/GlRenderer.h"
#include "platform/render/MeshRenderer.h"

namespace render_tests {

// The pixel is the colour lit to some brightness (shading keeps the hue, scales the value).
bool IsShadeOf(engine::Color pixel, engine::Color color);
bool IsNear(engine::Color a, engine::Color b, float tolerance);

// An engine drawing into the test program's offscreen window (SDL's offscreen driver with Mesa's software
// renderer), with pixels read back.
class RenderFixture : public testing_support::EngineFixture {
protected:
    static constexpr int kWidth = backend_tests::kTestWindowWidth;
    static constexpr int kHeight = backend_tests::kTestWindowHeight;

    explicit RenderFixture(backend_tests::TestContext context = backend_tests::TestContext::Gles);
    ~RenderFixture() override;

    engine::Camera& AddCamera(engine::Vector3 position, engine::Vector3 lookAt);
    engine::MeshRenderer& AddMesh(engine::MeshKind kind, engine::Color color, engine::Vector3 position,
                                  engine::Vector3 scale = engine::Vector3::one());
    // Steps one frame, which draws it, and reads it back.
    engine::FramePixels Render();
    // Writes the last frame into the test output folder for a person to look at.
    void SavePicture(const std::string& name) const;

    engine::GlRenderer& renderer;
};

}  // namespace render_tests
