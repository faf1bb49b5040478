/*
 * Tests the two-tap move on a running board: the first tap selects a slot and lifts its top run,
 * the second moves the run, refuses or puts it down. Stacks change as soon as the tap is handled,
 * while the blocks travel over the following frames, so colours are checked at once and heights
 * after a wait. A move, even one that shifts no block, closes input for 0.3 s; a refusal does not.
 * Haptics are read by draining them, so a check sees what came after the last one.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/puzzle/Block.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"

namespace {

using board_tests::BoardSpec;
using board_tests::kBlue;
using board_tests::kGreen;
using board_tests::kRed;
using engine::HapticPreset;
using Colors = std::vector<std::string>;

class MoveTest : public board_tests::BoardFixture {
protected:
    // Height of each block of a slot above its rest place, bottom first.
    std::vector<float> Lift(int slot) {
        std::vector<float> lift;
        const game::Slot& s = SlotAt(slot);
        // The slot's own height is the rest height, so a resting block reads 0 and a lifted one 1.
        const float rest = s.transform().position().y;
        for (const game::Block* block : s.Blocks()) lift.push_back(block->transform().position().y - rest);
        return lift;
    }
    // Whether each block of a slot is outlined, bottom first like Lift, so the two results can be
    // read side by side.
    std::vector<bool> Outlines(int slot) {
        std::vector<bool> on;
        for (const game::Block* block : SlotAt(slot).Blocks())
            on.push_back(block->Find<engine::Outline>()->highlighted);
        return on;
    }
};

TEST_F(MoveTest, TheFirstTapLiftsAndOutlinesTheTopRunAndATapOnTheSameSlotLowersIt) {
    StartBoard({{{5, 2, {kBlue}}, {5, 0}}});
    TapSlot(1);
    ASSERT_EQ(Controller().SelectedSlot(), &SlotAt(1)) << "an empty slot can be selected";
    EXPECT_EQ(TakeHaptics(), std::vector{HapticPreset::LightImpact})
        << "nothing lifts but the light haptic plays";
    TapSlot(1);
    EXPECT_EQ(Controller().SelectedSlot(), nullptr);
    EXPECT_TRUE(TakeHaptics().empty()) << "a deselect gives no haptic";

    TapSlot(0);
    EXPECT_EQ(Controller().SelectedSlot(), &SlotAt(0));
    // Lets the lift finish; the heights below are compared exactly and would fail halfway up.
    StepSeconds(0.3);
    EXPECT_EQ(Lift(0), (std::vector<float>{1, 1}));
    EXPECT_EQ(Outlines(0), (std::vector<bool>{true, true}));
    TapSlot(0);
    EXPECT_EQ(Controller().SelectedSlot(), nullptr);
    StepSeconds(0.3);
    EXPECT_EQ(Lift(0), (std::vector<float>{0, 0}));
    EXPECT_EQ(Outlines(0), (std::vector<bool>{false, false}));
}

// One pair of taps, slot 0 and then slot 1, with the stacks expected afterwards, bottom block
// first.
struct MoveCase {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    BoardSpec board;
    Colors source;
    Colors target;
    HapticPreset answer;  // after the light haptic of the first tap
    bool restricted;
};

// Adds only the parameter interface, since MoveTest already brings the gtest Test base.
class MoveCases : public MoveTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveCases, TheSecondTapMovesWhatTheRulesAllow) {
    const MoveCase& c = GetParam();
    StartBoard(c.board);
    TapSlot(0);
    TapSlot(1);
    // Read without a wait: the stacks already hold the result, and a slot that has just filled has
    // not cleared yet.
    EXPECT_EQ(ColorsOf(0), c.source);
    EXPECT_EQ(ColorsOf(1), c.target);
    EXPECT_EQ(Controller().SelectedSlot(), nullptr) << "every second tap drops the selection";
    EXPECT_EQ(TakeHaptics(), (std::vector{HapticPreset::LightImpact, c.answer}));
    EXPECT_EQ(Controller().IsInputRestricted(), c.restricted);
}

// A move takes as many blocks of the run as fit. With three red and two free places, two go and
// one stays, giving stacks of 1 and 4. An empty source is accepted on an empty target and refused
// on blocks, and the answering haptic and the closed input tell the two apart.
INSTANTIATE_TEST_SUITE_P(Rules, MoveCases,
                         ::testing::Values(MoveCase{"WholeRunOntoEmpty",
                                                    {{{4, 3, {kRed}}, {4, 0}}},
                                                    {},
                                                    {kRed, kRed, kRed},
                                                    HapticPreset::RigidImpact,
                                                    true},
                                           MoveCase{"RunOntoMatchingTop",
                                                    {{{4, 2, {kRed}}, {5, 1, {kRed}}}},
                                                    {},
                                                    {kRed, kRed, kRed},
                                                    HapticPreset::RigidImpact,
                                                    true},
                                           MoveCase{"PartialRunIntoTwoFreePlaces",
                                                    {{{4, 3, {kRed}}, {4, 2, {kRed}}}},
                                                    {kRed},
                                                    {kRed, kRed, kRed, kRed},
                                                    HapticPreset::RigidImpact,
                                                    true},
                                           MoveCase{"OtherTopColourIsRefused",
                                                    {{{4, 2, {kRed}}, {4, 1, {kBlue}}}},
                                                    {kRed, kRed},
                                                    {kBlue},
                                                    HapticPreset::Warning,
                                                    false},
                                           MoveCase{"EmptyOntoEmptyMovesNothingButCounts",
                                                    {{{4, 0}, {4, 0}}},
                                                    {},
                                                    {},
                                                    HapticPreset::RigidImpact,
                                                    true},
                                           MoveCase{"EmptyOntoBlocksIsRefused",
                                                    {{{4, 0}, {4, 1, {kGreen}}}},
                                                    {},
                                                    {kGreen},
                                                    HapticPreset::Warning,
                                                    false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveTest, APartialMoveLowersTheBlockThatStaysBehind) {
    StartBoard({{{4, 3, {kRed}}, {4, 2, {kRed}}}});
    TapSlot(0);
    StepSeconds(0.3);
    ASSERT_EQ(Lift(0), (std::vector<float>{1, 1, 1}));
    TapSlot(1);
    // Long enough for the block to come down, yet short of the 0.3 s after which the full red slot
    // clears and would leave no outlines to check.
    StepSeconds(0.2);
    EXPECT_EQ(Lift(0), std::vector<float>{0});
    EXPECT_EQ(Outlines(0), std::vector<bool>{false});
    EXPECT_EQ(Outlines(1), (std::vector<bool>{false, false, false, false}))
        << "blocks that arrive lose the outline";
}

TEST_F(MoveTest, AMatchingTapOnAFullSlotMovesNothingButCountsAsAMove) {
    // Mixed full columns come only from the random deal: four chances to get one.
    StartBoard({{{2, 1, {kRed}},
                 {2, 1, {kBlue}},
                 {3, 3, {kRed, kBlue}},
                 {3, 3, {kRed, kBlue}},
                 {3, 3, {kRed, kBlue}},
                 {3, 3, {kRed, kBlue}}},
                100});
    // Stays -1 when no column qualifies, which the assertion after the loop catches before it is
    // used as an index.
    int full = -1;
    for (int i = 2; i < 6 && full < 0; ++i) {
        const Colors colors = ColorsOf(i);
        // A column is mixed when either lower block differs from the top one. Testing both also
        // finds red, blue, red, where bottom and top agree.
        if (colors.size() == 3 && (colors[0] != colors[2] || colors[1] != colors[2])) full = i;
    }
    ASSERT_GE(full, 0) << "the deal gave no mixed column";
    StepSeconds(0.35);  // one-colour columns of the deal clear themselves first
    // Picks the slot whose colour matches the top of the full column; the other one would be
    // refused for its colour and test a different rule.
    const int source = ColorsOf(full).back() == kRed ? 0 : 1;
    const Colors before = ColorsOf(full);
    // Drops haptics from the start and from columns that cleared themselves, leaving just the two
    // taps for the check below.
    TakeHaptics();

    TapSlot(source);
    TapSlot(full);
    EXPECT_EQ(ColorsOf(full), before);
    EXPECT_EQ(ColorsOf(source).size(), 1u);
    EXPECT_EQ(TakeHaptics(), (std::vector{HapticPreset::LightImpact, HapticPreset::RigidImpact}));
    EXPECT_TRUE(Controller().IsInputRestricted());
    // The first two slots still have one free place each, so the board is not lost.
    EXPECT_FALSE(Controller().IsFinished()) << "the loss test ran and found free places";
    StepSeconds(0.3);
    // The source holds a single block, so its front block is the run that was lifted.
    EXPECT_EQ(SlotAt(source).Blocks().front()->transform().position().y,
              SlotAt(source).transform().position().y)
        << "the run is lowered again";
}

TEST_F(MoveTest, TapsAreIgnoredForThreeTenthsOfASecondAfterAMove) {
    StartBoard({{{4, 1, {kRed}}, {4, 0}, {4, 1, {kBlue}}}});
    TapSlot(0);
    TapSlot(1);
    TapSlot(2);
    EXPECT_EQ(Controller().SelectedSlot(), nullptr) << "a tap 2 frames after the move is ignored";
    StepSeconds(0.2);
    TapSlot(2);
    EXPECT_EQ(Controller().SelectedSlot(), nullptr) << "still inside 0.3 s";
    // Together with the 0.2 s and the five frames the taps have taken since the move, this passes
    // 0.3 s.
    StepSeconds(0.1);
    EXPECT_FALSE(Controller().IsInputRestricted());
    TapSlot(2);
    EXPECT_EQ(Controller().SelectedSlot(), &SlotAt(2));
}

TEST_F(MoveTest, SelectingASlotWhoseBlocksStillHopLandsThemAtOnce) {
    // Four blocks hop across seven slots' width: the top one is still in the air after 0.3 s.
    StartBoard({{{5, 4, {kRed, kBlue}}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {5, 0}}});
    const std::string top = ColorsOf(0).back();
    // Length of the top run, counted from the end because colours are listed bottom first. Red,
    // blue, blue gives 2. The deal is random, so the test has to measure it.
    const std::size_t run = [&] {
        std::size_t n = 0;
        const Colors colors = ColorsOf(0);
        for (auto it = colors.rbegin(); it != colors.rend() && *it == top; ++it) ++n;
        return n;
    }();
    TapSlot(0);
    // The last slot has five places for at most four blocks, so it cannot fill and no clear
    // removes them during the test.
    TapSlot(6);
    ASSERT_EQ(ColorsOf(6).size(), run);
    // Enough for input to open again, so the next tap counts, but not for the top block to arrive.
    StepSeconds(0.3);
    const game::Block* last = SlotAt(6).Blocks().back();
    // Stacked blocks lie one unit apart along z, so the top block of a run of 4 rests at z offset
    // 3.
    const engine::Vector3 place =
        SlotAt(6).transform().position() + engine::Vector3(0, 0, static_cast<float>(run - 1));
    // Without a hop in progress the checks below would pass without testing anything.
    ASSERT_GT(engine::Vector3::Distance(last->transform().position(), place), 0.01f)
        << "the hop is still under way";
    const engine::ParticleSystem& dust = *last->groundParticle.Get();
    // The dust belongs to the landing, so it must be still now for the last check to prove that
    // the tap caused it.
    EXPECT_FALSE(dust.isPlaying());
    TapSlot(6);
    ASSERT_EQ(Controller().SelectedSlot(), &SlotAt(6));
    // Height is left out of the comparison because the same tap also starts lifting the block.
    const engine::Vector3 now = last->transform().position();
    EXPECT_NEAR(now.x, place.x, 1e-4f) << "the hop was completed before the lift began";
    EXPECT_NEAR(now.z, place.z, 1e-4f);
    EXPECT_TRUE(dust.isPlaying()) << "and it landed with its dust";
}

}  // namespace
