#pragma once

namespace engine {

// Where a call came from, taken as a default argument so that it names the caller, not the callee.
struct CallSite {
    const char* function = "";
    const char* file = "";
    int line = 0;

    static constexpr CallSite Here(const char* function = __builtin_FUNCTION(),
                                   const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {function, file, line};
    }
};

}  // namespace engine
