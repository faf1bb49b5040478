/*
 * Loads a hint object at a fixed position, runs the clock to a chosen time and compares the
 * object's offset from its start with the expected point of a sideways figure eight.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <ostream>
#include <string>

#include "GameSceneTest.h"
#include "platform/engine/Transform.h"

namespace {

using engine::Vector3;

constexpr float kPi = std::numbers::pi_v<float>;

struct FigureEightCase {
    const char* name;
    float speed;
    float seconds;
    Vector3 offset;
};

void PrintTo(const FigureEightCase& c, std::ostream* os) {
    *os << c.name;
}

class JoystickTutorialTest : public game_tests::GameSceneTest,
                             public testing::WithParamInterface<FigureEightCase> {};

// On the 540 x 1170 screen, xScale 10 swings 54 px sideways and yScale 5 swings 58.5 px up and down.
TEST_P(JoystickTutorialTest, DrawsASidewaysFigureEight) {
    const FigureEightCase& c = GetParam();
    Load(R"([{"name": "Hint", "position": [200, 300, 0], "components": [
        {"type": "JoystickTutorial", "speed": )" +
         std::to_string(c.speed) + R"(, "xScale": 10, "yScale": 5}]}])");
    engine->Step(1e-6);  // the start position is taken before the clock has really moved
    engine->Step(c.seconds - 1e-6);
    const Vector3 p = Object("Hint").transform().position();
    EXPECT_NEAR(p.x, 200 + c.offset.x, 0.05f);
    EXPECT_NEAR(p.y, 300 + c.offset.y, 0.05f);
    EXPECT_EQ(p.z, 0.0f);
}

// The expected points fit x = 54 sin(phase / 2) and y = -58.5 sin(phase), with phase = speed *
// seconds. At speed 1 and pi / 2 that gives 54 * sin(pi / 4), about 38.2, and -58.5; speed 2
// reaches phase pi in the same time, hence the far end of the right loop.
INSTANTIATE_TEST_SUITE_P(
    Times, JoystickTutorialTest,
    testing::Values(
        FigureEightCase{"FirstRightAndDown", 1, kPi / 2, {54 * std::numbers::sqrt2_v<float> / 2, -58.5f, 0}},
        FigureEightCase{"RightLoopFarEnd", 1, kPi, {54, 0, 0}},
        FigureEightCase{"LeftLoopFarEnd", 1, 3 * kPi, {-54, 0, 0}},
        FigureEightCase{"TwiceAsFast", 2, kPi / 2, {54, 0, 0}},
        FigureEightCase{"StillAtSpeedZero", 0, 5, {0, 0, 0}}),
    [](const testing::TestParamInfo<FigureEightCase>& info) { return std::string(info.param.name); });

}  // namespace
