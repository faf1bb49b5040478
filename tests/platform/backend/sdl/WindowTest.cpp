/*
 * Checks that opening a window sets the engine's screen size, that a headless window leaves it
 * alone, and that the frame pacer picks the right interval. The first test uses the shared
 * offscreen window, the second opens its own, and the pacer test needs none.
 */
#include <SDL2/SDL_video.h>
#include <gtest/gtest.h>

#include "TestWindow.h"
#include "platform/backend/sdl/FramePacer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"

namespace {

TEST(WindowTest, OpensInPhonePortraitWithAnEsContextAndSetsTheScreenSize) {
    // A size the window cannot have, so a match below proves that TestWindow updated the screen.
    engine::Screen::SetSize(1, 1);
    engine::Window* window = backend_tests::TestWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isGles());
    const auto& g = window->geometry();
    EXPECT_EQ(engine::Screen::width(), g.drawableWidth);
    EXPECT_EQ(engine::Screen::height(), g.drawableHeight);
    // For the requested size, 936 / 432 and 19.5 / 9 both come to about 2.167.
    EXPECT_NEAR(static_cast<double>(g.height) / g.width, 19.5 / 9.0, 0.01);
    EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr);
}

TEST(WindowTest, HeadlessOpensNothingAndLeavesTheScreenAlone) {
    engine::Screen::SetSize(540, 1170);
    engine::WindowSettings settings;
    settings.headless = true;
    std::string error;
    auto window = engine::Window::Open(settings, error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_TRUE(window->headless());
    window->PollEvents();
    window->Present();
    EXPECT_EQ(engine::Screen::width(), 540);
}

TEST(FramePacerTest, PacesToTheTargetRateUnlessAWorkingVsyncDoes) {
    struct Case {
        int targetFrameRate, vSyncCount;
        bool vsyncActive;
        double interval;
    };
    // An interval of 0 means no pacing. A vsync count of 1 with no working vsync falls back to
    // 1/60 s.
    const Case cases[] = {
        {60, 0, false, 1.0 / 60}, {30, 0, true, 1.0 / 30},  {-1, 1, true, 0},
        {30, 1, true, 0},         {-1, 1, false, 1.0 / 60}, {-1, 0, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(engine::FramePacer::PacedInterval(c.targetFrameRate, c.vSyncCount, c.vsyncActive),
                         c.interval)
            << c.targetFrameRate << " fps, vsync " << c.vSyncCount
            << (c.vsyncActive ? " working" : " missing");
    }
}

}  // namespace
