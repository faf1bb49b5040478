#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/feedback/CameraFit.h"
#include "game/feedback/FreeRects.h"
#include "game/feedback/LevelShape.h"
#include "platform/engine/Screen.h"

namespace {

using engine::UiRect;
using engine::Vector3;

bool Inside(const UiRect& inner, const UiRect& outer, float slack = 0.5f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMax() <= outer.yMax() + slack;
}

// A camera placed for a rectangle shows every point inside it, touching it on the side that binds, and
// centred along the other; points behind it or a target with no room give no place.
TEST(CameraFitTest, PointsLandInsideTheTargetAsLargeAsItAllows) {
    engine::Screen::SetSize(1000, 2000);
    std::vector<Vector3> box;
    for (float x : {-3.0f, 3.0f})
        for (float y : {0.0f, 1.5f})
            for (float z : {-8.0f, 4.0f}) box.push_back({x, y, z});
    const engine::Quaternion pitch = engine::Quaternion::Euler({31, 0, 0});
    const UiRect targets[] = {{0, 0, 1000, 2000}, {100, 300, 700, 900}, {600, 1500, 300, 400}, {0, 0, 1000, 250}};
    for (const UiRect& target : targets) {
        SCOPED_TRACE(std::to_string(target.x) + "," + std::to_string(target.y));
        const auto fit = game::FitCamera(box, pitch, 60, {1000, 2000}, target);
        ASSERT_TRUE(fit);
        const UiRect seen = game::ScreenBounds(box, fit->position, pitch, 60);
        EXPECT_TRUE(Inside(seen, target)) << seen.x << " " << seen.y << " " << seen.width << " " << seen.height;
        // As near as it may come: one pair of edges meets the target's.
        const bool wide = std::abs(seen.width - target.width) < 2;
        const bool tall = std::abs(seen.height - target.height) < 2;
        EXPECT_TRUE(wide || tall);
        if (wide) {
            EXPECT_NEAR(seen.center().y, target.center().y, 2);
        }
        if (tall) {
            EXPECT_NEAR(seen.center().x, target.center().x, 2);
        }
    }
    EXPECT_FALSE(game::FitCamera(box, pitch, 60, {1000, 2000}, {0, 0, 0, 100}));
    EXPECT_FALSE(game::FitCamera({}, pitch, 60, {1000, 2000}, targets[0]));
    engine::Screen::SetSize(540, 1170);
}

// The free rectangles between controls: each misses every control, cannot grow, and together they hold
// every free point.
TEST(FreeRectsTest, EveryMaximalGapBetweenTheControls) {
    const UiRect area{0, 0, 100, 200};
    const UiRect controls[] = {{0, 0, 100, 20}, {80, 20, 20, 30}, {0, 180, 30, 20}};
    const std::vector<UiRect> free = game::FreeRects(area, controls);
    const std::vector<UiRect> expected = {{0, 20, 80, 160}, {0, 50, 100, 130}, {30, 20, 50, 180}, {30, 50, 70, 150}};
    ASSERT_EQ(free.size(), expected.size());
    for (const UiRect& r : expected) EXPECT_NE(std::find(free.begin(), free.end(), r), free.end()) << r.x << "," << r.y;
    EXPECT_EQ(game::FreeRects(area, {}), std::vector<UiRect>{area});
    const UiRect everything[] = {area};
    EXPECT_TRUE(game::FreeRects(area, everything).empty());
}

}  // namespace
