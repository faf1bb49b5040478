/*
 * Loads scenes written as JSON text into the active scene and checks the objects that come out.
 * The fixture registers the render components first, so that type names such as "Outline" are
 * known when Load runs. One test reads the fields of a nested template back; the other expects an
 * unknown field to refuse the document.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneDocument.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderComponents.h"

namespace {

class RenderDocumentTest : public testing_support::EngineFixture {
protected:
    RenderDocumentTest() { engine::RegisterRenderComponents(); }
    bool Load(const char* text) {
        // The content comes from `text`; "block.json" is just the name passed along with it.
        // Malformed JSON would make parse throw before LoadInto is reached.
        return engine::SceneDocument::LoadInto(engine->activeScene(), nlohmann::json::parse(text),
                                               "block.json");
    }
};

TEST_F(RenderDocumentTest, ABlockTemplateComesWithItsRendererOutlineAndBurst) {
    ASSERT_TRUE(Load(R"({"name": "Main", "objects": [{"name": "Block", "components": [
        {"type": "MeshRenderer", "mesh": 1, "material": {"color": "#E84A5FFF"}, "symbol": 3},
        {"type": "Outline", "color": "#FFFFFFFF", "width": 4}],
      "children": [{"name": "Burst", "components": [{"type": "ParticleSystem", "mesh": 0, "burstCount": 16,
        "lifetime": {"min": 0.4, "max": 0.8}, "startColors": ["#FF0000FF", "#00FF00FF"], "shape": 1}]}]}]})"));
    engine::SceneObject* block = engine->activeScene().rootObjects().at(0);
    const auto* renderer = block->Find<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Enums are stored as numbers: mesh 1 is RoundedBlock and shape 1 is Ring, so renumbering them
    // would change the meaning of existing documents.
    EXPECT_EQ(renderer->mesh, engine::MeshKind::RoundedBlock);
    EXPECT_EQ(renderer->material.color, engine::Color::FromRgba8(0xE84A5FFF));
    EXPECT_EQ(renderer->symbol, 3);
    const auto* outline = block->Find<engine::Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->isShowing());
    EXPECT_EQ(outline->width, 4.0f);
    // The burst sits on the child object, so it has to be searched for below the block.
    const auto* burst = block->FindInChildren<engine::ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->burstCount, 16);
    EXPECT_EQ(burst->lifetime.max, 0.8f);
    EXPECT_EQ(burst->startColors.size(), 2u);
    EXPECT_EQ(burst->shape, engine::ParticleShape::Ring);
}

TEST_F(RenderDocumentTest, AMisspeltFieldIsRefusedByName) {
    EXPECT_FALSE(Load(R"({"name": "Main", "objects": [{"name": "Block", "components": [
        {"type": "ParticleSystem", "burstCont": 16}]}]})"));
    EXPECT_TRUE(HasLog("burstCont"));
    // The block must not remain half built after the refusal.
    EXPECT_TRUE(engine->activeScene().rootObjects().empty());
}

}  // namespace
