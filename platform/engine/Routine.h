#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/CoroutineCompat.h"
#include "platform/engine/PoolId.h"

namespace engine {

// A waiting routine: a coroutine owned by a component that suspends on WaitSeconds, NextFrame or
// EndOfFrame, or on another Routine, which then runs as its child.
class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
#if VOXELSORT_SYMMETRIC_TRANSFER
        coro::coroutine_handle<> await_suspend(Handle h) noexcept;
#else
        void await_suspend(Handle h) noexcept;
#endif
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        coro::coroutine_handle<> continuation;
        PoolId root;
#if !VOXELSORT_SYMMETRIC_TRANSFER
        // The child runs inside its parent's await_suspend; finishing there, it must not resume the parent.
        bool startingInParent = false;
#endif
    };

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !_h || _h.done(); }
#if VOXELSORT_SYMMETRIC_TRANSFER
    Handle await_suspend(Handle parent) noexcept;
#else
    // False when the child finished at once, so the parent goes on without suspending.
    bool await_suspend(Handle parent) noexcept;
#endif
    void await_resume() const noexcept {}

    Handle Release() {
        Handle h = _h;
        _h = {};
        return h;
    }

private:
    Handle _h;
};

// Resumes after `seconds` of game time, at the earliest in the next frame (also for 0).
struct WaitSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the timers step of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes after the frame has been rendered, before destruction; at the earliest in this frame's end
// when asked for before it, otherwise the next one's.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
