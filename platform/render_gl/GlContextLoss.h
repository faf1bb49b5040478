#pragma once

namespace engine {

// The GL objects of a lost context went with it, and the dead context must not be called: while this
// scope lives, the renderer's objects forget their names instead of deleting them.
class LostContextScope {
public:
    LostContextScope();
    ~LostContextScope();
    LostContextScope(const LostContextScope&) = delete;
    LostContextScope& operator=(const LostContextScope&) = delete;

    // True inside a scope: a GL object's destructor then calls nothing.
    static bool active();
};

}  // namespace engine
