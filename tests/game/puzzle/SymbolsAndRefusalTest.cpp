/*
 * Drives small dealt boards through clicks and taps and reads the results off mesh renderers,
 * transforms and a saved file. One test follows a preference switch to the symbol index on the
 * blocks, the other follows a refused move to the swing and tint of a lane. Both record or check
 * the resting state first, so a change can be told from what was there before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "BoardFixture.h"
#include "game/puzzle/Block.h"
#include "game/puzzle/RefusalShake.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/ui/PreferencesController.h"
#include "platform/engine/FieldTraits.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace {

using board_tests::kBlue;
using board_tests::kGreen;
using board_tests::kRed;

class SymbolsAndRefusalTest : public board_tests::BoardFixture {
protected:
    // Each block's symbol, checked against its colour's place in the palette (or none).
    void ExpectSymbols(const std::vector<std::string>& palette, bool shown) const {
        for (int s = 0; s < static_cast<int>(Controller().Slots().size()); ++s) {
            for (const game::Block* block : SlotAt(s).Blocks()) {
                const std::string color = engine::FormatColor(block->Color());
                // A colour missing from the palette would give palette.size(), here 3, so the
                // palette passed in must hold the colours dealt.
                const auto index = std::find(palette.begin(), palette.end(), color) - palette.begin();
                // With red, blue and green as the palette, a green block must carry symbol 2, or
                // -1 while symbols are off.
                EXPECT_EQ(block->Find<engine::MeshRenderer>()->symbol, shown ? static_cast<int>(index) : -1) << color;
            }
        }
    }
};

TEST_F(SymbolsAndRefusalTest, TheSwitchShowsEachColoursSymbolAtOnceAlsoOnBlocksDealtLaterAndIsKept) {
    const std::vector<std::string> palette{kRed, kBlue, kGreen};
    StartBoard({{{4, 2, palette}, {4, 2, palette}, {4, 0, palette}}});
    ExpectSymbols(palette, false);
    game::PreferencesController::Instance()->SetSymbols(true);
    ExpectSymbols(palette, true);
    // The deal comes after the switch, so new blocks must pick the setting up themselves.
    ClickAddBlock();
    ExpectSymbols(palette, true);

    game::PreferencesController::Instance()->SetSymbols(false);
    ExpectSymbols(palette, false);
    // The file is read with no step in between, so the switch must already have saved it;
    // comparing the whole document also rejects extra keys.
    std::ifstream file(dataDir() / "preferences.json");
    EXPECT_EQ(nlohmann::json::parse(file), (nlohmann::json{{"symbols", false}}));
}

TEST_F(SymbolsAndRefusalTest, ARefusedTapShakesTheTappedLaneTintedAndItComesBackToRest) {
    // Red cannot land on blue, which makes the second tap a refused one.
    StartBoard({{{4, 1, {kRed}}, {4, 1, {kBlue}}}});
    engine::SceneObject& lane = Object("Level/Level/Board/Slot1/Lane");
    const engine::Vector3 rest = lane.transform().localPosition();
    const engine::Color color = lane.Find<engine::MeshRenderer>()->material.color;
    TapSlot(0);
    TapSlot(1);
    // 0.05 s is early enough to catch the lane away from its rest.
    StepSeconds(0.05);
    EXPECT_GT(std::abs(lane.transform().localPosition().x - rest.x), 0.01f) << "the lane swings";
    EXPECT_LT(lane.Find<engine::MeshRenderer>()->material.color.g, color.g - 0.1f) << "tinted";
    EXPECT_TRUE(Object("Level/Level/Board/Slot0/Lane").Find<game::RefusalShake>() == nullptr)
        << "only the tapped slot";

    StepSeconds(0.4);
    // Exact equality: the shake has to put back the stored place, not one close to it.
    EXPECT_EQ(lane.transform().localPosition(), rest);
    EXPECT_EQ(engine::FormatColor(lane.Find<engine::MeshRenderer>()->material.color),
              engine::FormatColor(color));
}

}  // namespace
