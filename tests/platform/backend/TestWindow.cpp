/*
 * Opens one offscreen window per context kind and keeps it in a function-local static, so later
 * calls for that kind get the same window back.
 */
#include "TestWindow.h"

#include <gtest/gtest.h>

namespace backend_tests {

engine::Window* TestWindow(TestContext context) {
    static engine::Window* windows[2] = {};
    engine::Window*& window = windows[context == TestContext::Gles ? 0 : 1];
    if (!window) {
        engine::WindowSettings settings;
        settings.width = kTestWindowWidth;
        settings.height = kTestWindowHeight;
        settings.offscreen = true;
        settings.allowGles = context == TestContext::Gles;
        std::string error;
        window = engine::Window::Open(settings, error).release();
        EXPECT_NE(window, nullptr) << error;
    }
    // Repeated on each call, because the other kind's window may have become current since.
    if (window) {
        window->MakeCurrent();
        window->UpdateScreenSize();
    }
    return window;
}

}  // namespace backend_tests
