/*
 * Checks the frame rate meter's text frame by frame for two filter sizes, and that the rate
 * controller writes its target rate and turns vertical sync off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControllerSceneTest.h"
#include "platform/engine/Application.h"
#include "platform/ui/Text.h"

namespace game_tests {
namespace {

class FrameRateTest : public ControllerSceneTest {};

TEST_F(FrameRateTest, TheMeterAveragesItsFilterCountingUnseenFramesAsZero) {
    struct Case {
        int filterSize;
        std::vector<std::string> shown;  // frame by frame at 0.02 s a frame
    };
    // With a filter of 4, the first frame averages 0.02 / 4 = 0.005 s and shows 200. The second
    // gives 0.04 / 4 = 0.01 s and 100, the third 0.015 s and 67 after rounding, and from the
    // fourth on the filter is full and shows 50.
    for (const Case& c : {Case{1, {"FPS: 50", "FPS: 50"}},
                          Case{4, {"FPS: 200", "FPS: 100", "FPS: 67", "FPS: 50", "FPS: 50"}}}) {
        Load(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                   {"name": "Rate", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
                 {"name": "Meter", "components": [{"type": "FPSMeter", "_text": "Canvas/Rate", "_filterSize": )" +
             std::to_string(c.filterSize) + "}]}]");
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            engine->Step(0.02);
            shown.push_back(Get<engine::Text>("Canvas/Rate").text);
        }
        EXPECT_EQ(shown, c.shown) << "filter " << c.filterSize;
        // The next case loads objects with the same names, so these must be gone before the lookup
        // by name.
        engine::Destroy(Object("Canvas"));
        engine::Destroy(Object("Meter"));
        engine->Step(0.02);
    }
}

TEST_F(FrameRateTest, TheControllerSetsTheTargetRateWithVerticalSyncOff) {
    // Both settings start at values other than the expected ones, so a controller that did nothing
    // would fail.
    engine::Application::targetFrameRate = -1;
    engine::Application::vSyncCount = 1;
    Load(R"([{"name": "Rate", "components": [{"type": "FPSController", "targetFPS": 30}]}])");
    Step();
    EXPECT_EQ(engine::Application::targetFrameRate, 30);
    EXPECT_EQ(engine::Application::vSyncCount, 0);
}

}  // namespace
}  // namespace game_tests
