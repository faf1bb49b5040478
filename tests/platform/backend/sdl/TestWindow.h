#pragma once

#include "platform/backend/sdl/Window.h"

namespace backend_tests {

enum class TestContext { Gles, Core };

// The test program's offscreen window of each context kind, opened on first use and current on return.
// It stays open until the process ends: closing it runs Mesa's EGL teardown, which leaks a few strings
// that the leak checker would report against the test. Null (with a test failure) when it cannot open.
engine::Window* TestWindow(TestContext context = TestContext::Gles);

inline constexpr int kTestWindowWidth = 432;
inline constexpr int kTestWindowHeight = 936;

}  // namespace backend_tests
