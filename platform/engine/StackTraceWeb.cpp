#include "platform/engine/StackTrace.h"

#include <emscripten.h>

#include <vector>

namespace engine {

// The browser's own stack, wasm frames included, one frame a line (C++ names need a source map, which
// the site does not ship).
std::string CaptureStackTrace(int skip) {
    constexpr int kFlags = EM_LOG_JS_STACK | EM_LOG_NO_PATHS;
    const int size = emscripten_get_callstack(kFlags, nullptr, 0);
    if (size <= 0) return {};
    std::vector<char> text(static_cast<std::size_t>(size));
    emscripten_get_callstack(kFlags, text.data(), size);
    std::string all(text.data());
    // The first lines are this function and the browser's own frames of getting the stack.
    std::size_t start = 0;
    for (int i = 0; i < skip + 1 && start != std::string::npos; ++i) {
        start = all.find('\n', start);
        if (start != std::string::npos) ++start;
    }
    return start == std::string::npos ? std::string() : all.substr(start);
}

}  // namespace engine
