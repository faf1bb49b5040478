/*
 * Moves a focus index between slots given by their screen positions, one arrow press at a time.
 * StepFocus takes the positions, the current index and a direction, and returns the new index, or
 * the same one when no slot qualifies. The function is called directly and needs no scene.
 */
#include "game/input/FocusStep.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

using Points = std::vector<std::optional<engine::Vector2>>;

// Two rows as the camera shows them: the front row low on the screen, the back row above it, narrower.
const Points kTwoRows = {engine::Vector2{100, 100}, engine::Vector2{300, 100}, engine::Vector2{500, 100},
                         engine::Vector2{180, 300}, engine::Vector2{420, 300}};

TEST(FocusStep, ArrowsGoToTheNearestSlotThatWayAndStayAtTheEdge) {
    struct Case {
        const char* what;
        int from;
        FocusDirection direction;
        int to;
    };
    // Screen y grows upwards. From slot 0, going up, slot 3 is 80 aside and 200 above, while slot
    // 4 is 320 aside, so 3 wins. From slot 1 both are 120 aside and 200 above; the tie goes to the
    // lower index.
    const Case cases[] = {
        {"along the front row", 0, FocusDirection::Right, 1},
        {"back along it", 2, FocusDirection::Left, 1},
        {"the right edge holds", 2, FocusDirection::Right, 2},
        {"the left edge holds", 0, FocusDirection::Left, 0},
        {"up into the back row, to the nearer slot", 0, FocusDirection::Up, 3},
        {"up from the middle: the back slots lie off to the sides, both within 45 degrees", 1, FocusDirection::Up, 3},
        {"down from the back row", 4, FocusDirection::Down, 2},
        {"nothing lies below the front row", 1, FocusDirection::Down, 1},
        {"along the back row", 3, FocusDirection::Right, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(StepFocus(kTwoRows, c.from, c.direction), c.to) << c.what;
}

// An empty entry is a slot the camera does not show. It is passed over as a target, so a step
// right from 0 reaches 2.
TEST(FocusStep, SlotsOffTheScreenAreSkippedAndABadStartStays) {
    const Points points = {engine::Vector2{100, 100}, std::nullopt, engine::Vector2{500, 100}};
    EXPECT_EQ(StepFocus(points, 0, FocusDirection::Right), 2);
    EXPECT_EQ(StepFocus(points, 1, FocusDirection::Right), 1) << "a focus on an unseen slot stays";
    // An index past the end, or any index into an empty list, comes back unchanged instead of
    // being clamped.
    EXPECT_EQ(StepFocus(points, 7, FocusDirection::Left), 7);
    EXPECT_EQ(StepFocus({}, 0, FocusDirection::Up), 0);
}

}  // namespace
}  // namespace game
