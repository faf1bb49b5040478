/*
 * Attaches the engine's renderer to a test window for the life of a fixture and offers short ways
 * to place cameras and meshes, draw a frame and read its pixels. The two colour comparisons let
 * tests judge those pixels despite lighting and rounding.
 */
#include "RenderFixture.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/render_gl/Screenshot.h"

namespace render_tests {

RenderFixture::RenderFixture(backend_tests::TestContext context)
    : renderer(engine->Service<engine::GlRenderer>()) {
    // Without a window the attach is skipped. EXPECT is used because googletest's ASSERT macros
    // cannot be used in a constructor.
    if (backend_tests::TestWindow(context)) {
        EXPECT_TRUE(renderer.Attach());
    }
}

RenderFixture::~RenderFixture() {
    renderer.Detach();
}

engine::Camera& RenderFixture::AddCamera(engine::Vector3 position, engine::Vector3 lookAt) {
    engine::SceneObject& object = engine::SceneObject::Create("Main Camera");
    object.transform().SetPosition(position);
    object.transform().LookAt(lookAt);
    return object.AddComponent<engine::Camera>();
}

engine::MeshRenderer& RenderFixture::AddMesh(engine::MeshKind kind, engine::Color color,
                                             engine::Vector3 position, engine::Vector3 scale) {
    engine::SceneObject& object = engine::SceneObject::Create("Mesh");
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = kind;
    renderer.material.color = color;
    return renderer;
}

engine::FramePixels RenderFixture::Render() {
    Step();
    return renderer.ReadFrame();
}

void RenderFixture::SavePicture(const std::string& name) const {
    const std::string problem = engine::Screenshot::Save(OutputDir() / (name + ".png"));
    EXPECT_EQ(problem, "");
}

bool IsShadeOf(engine::Color pixel, engine::Color color) {
    const float dot = pixel.r * color.r + pixel.g * color.g + pixel.b * color.b;
    const float norm = color.r * color.r + color.g * color.g + color.b * color.b;
    // The brightness that brings colour closest to pixel: (0.4, 0.2, 0.1) against (0.8, 0.4, 0.2)
    // gives 0.42 / 0.84 = 0.5, a match. Black has norm 0, gets k = 0 and never matches.
    const float k = norm > 0 ? dot / norm : 0;
    return k > 0.45f && k < 1.3f && IsNear(pixel, {color.r * k, color.g * k, color.b * k, pixel.a}, 0.08f);
}

bool IsNear(engine::Color a, engine::Color b, float tolerance) {
    // Alpha is left out; a difference equal to the tolerance still passes.
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

}  // namespace render_tests
