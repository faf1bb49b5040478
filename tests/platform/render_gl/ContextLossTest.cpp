/*
 * Renders a scene, tells the renderer that its GL context is lost and then restored, and compares
 * the frames from before and after. The scene uses several kinds of GL resource, so one that is
 * not rebuilt would show as a difference in the picture. The context is not really destroyed here,
 * which lets the test count GL programs to see whether the renderer touched it.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Outline.h"
#include "platform/render_gl/GlHeaders.h"
#include "platform/render_gl/Screenshot.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace render_tests {
namespace {

using engine::Color;
using engine::MeshKind;

// The GL programs alive in the current context, among the first names handed out.
int LivePrograms() {
    int live = 0;
    // glIsProgram answers false for names that were never created or have been deleted, so a
    // falling count reveals a delete call.
    for (GLuint name = 1; name < 256; ++name) live += glIsProgram(name) == GL_TRUE ? 1 : 0;
    return live;
}

class ContextLossTest : public RenderFixture {
protected:
    // Something of every kind of GL object: lit and see-through meshes under a parent, an outline, text
    // from the glyph atlas and a sprite.
    void BuildScene() {
        AddCamera({0, 4, -9}, {0, 0, 0});
        engine::SceneObject& model = engine::SceneObject::Create("Model");
        model.transform().SetPosition({-1, 0, 0});
        for (int i = 0; i < 3; ++i) {
            AddMesh(MeshKind::Cube, Color::FromRgba8(0x4D9DE0FF), {static_cast<float>(i) * 1.1f, 0, 0})
                .transform()
                .SetParent(&model.transform(), true);
        }
        AddMesh(MeshKind::Tube, Color{1, 1, 1, 0.3f}, {0, 1.5f, 0}, {1, 2, 1});
        auto& block = AddMesh(MeshKind::RoundedBlock, Color::FromRgba8(0xFFC93CFF), {2, 2, 0});
        block.sceneObject().AddComponent<engine::Outline>().highlighted = true;

        // Two by two pixels of four bytes each make the 16 bytes. The file must be saved before
        // the first render, since the icon below refers to it by name.
        engine::FramePixels sprite{2, 2, std::vector<std::uint8_t>(16, 200)};
        ASSERT_EQ(engine::Screenshot::Save(sprite, dataDir() / "dot.png"), "");
        auto& canvas = engine::SceneObject::Create("Canvas").AddComponent<engine::Canvas>();
        auto& label = engine::SceneObject::Create("Label", &canvas.transform());
        label.AddComponent<engine::RectTransform>().SetSizeDelta({600, 160});
        auto& text = label.AddComponent<engine::Text>();
        text.text = "Level 3";
        text.fontSize = 90;
        auto& icon = engine::SceneObject::Create("Icon", &canvas.transform());
        auto& rect = icon.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({200, 200});
        rect.SetAnchoredPosition({0, -600});
        icon.AddComponent<engine::Image>().sprite = "dot.png";
    }
};

TEST_F(ContextLossTest, ALostContextIsLeftAloneAndTheRestoredOneDrawsTheSameFrame) {
    BuildScene();
    const engine::FramePixels before = Render();
    ASSERT_FALSE(before.rgba.empty());
    const int programs = LivePrograms();
    // Without this the comparison of counts after the loss would also hold for a renderer that had
    // created nothing.
    ASSERT_GT(programs, 0);

    renderer.OnContextLost();
    EXPECT_FALSE(renderer.attached());
    // After a loss the old names are to be dropped without any GL call, so the programs must still
    // be there.
    EXPECT_EQ(LivePrograms(), programs) << "the dead context was called to delete its objects";
    EXPECT_TRUE(Render().rgba.empty()) << "nothing is drawn while the context is lost";

    ASSERT_TRUE(renderer.OnContextRestored());
    const engine::FramePixels after = Render();
    // Saved before the comparisons, so the picture is there to look at when one of them fails.
    SavePicture("context_restored");
    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);
    // Compared byte for byte with no tolerance, so the scene must not change between the two
    // renders.
    EXPECT_TRUE(after.rgba == before.rgba) << "the restored frame differs from the one before the loss";
}

}  // namespace
}  // namespace render_tests
