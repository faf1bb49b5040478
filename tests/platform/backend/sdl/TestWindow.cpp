#include "TestWindow.h"

#include <gtest/gtest.h>

// Mesa's drivers leave dynamic thread-local blocks that LeakSanitizer misreads at exit and crashes on;
// programs that open a test window do not track them (static thread-locals are still scanned).
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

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
    if (window) {
        window->MakeCurrent();
        window->UpdateScreenSize();
    }
    return window;
}

}  // namespace backend_tests
