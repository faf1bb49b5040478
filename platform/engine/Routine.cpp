/*
 * Links routines into parent and child chains and hands waiting ones to the scheduler. Awaiting a
 * routine stores the parent as its continuation and starts it; when it ends, the final awaiter
 * resumes that parent or, for a routine without one, reports its root id to the scheduler.
 */
#include "platform/engine/Routine.h"

#include <exception>
#include <stdexcept>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace engine {

#if VOXELSORT_SYMMETRIC_TRANSFER
coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (h.promise().continuation) return h.promise().continuation;
    if (Engine* e = Engine::Current()) e->scheduler().OnRoutineFinished(h.promise().root);
    return coro::noop_coroutine();
}
#else
void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& promise = h.promise();
    if (promise.continuation) {
        // The parent may destroy this frame as it goes on, so nothing of it is touched afterwards.
        if (!promise.startingInParent) promise.continuation.resume();
        return;
    }
    if (Engine* e = Engine::Current()) e->scheduler().OnRoutineFinished(promise.root);
}
#endif

// The exception ends here: the routine then reaches its final suspend, so an awaiting parent goes
// on as if the child had returned normally.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException(std::runtime_error("unknown exception in a routine"));
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The frame held so far is destroyed, along with any child routines living in it.
        if (_h) _h.destroy();
        _h = o._h;
        o._h = {};
    }
    return *this;
}

Routine::~Routine() {
    // After Release the handle is empty, and destroying the frame is up to whoever took it.
    if (_h) _h.destroy();
}

#if VOXELSORT_SYMMETRIC_TRANSFER
Routine::Handle Routine::await_suspend(Handle parent) noexcept {
    _h.promise().continuation = parent;
    // The root id passes down at each await, so nested children carry the id of the outermost
    // routine.
    _h.promise().root = parent.promise().root;
    return _h;
}
#else
bool Routine::await_suspend(Handle parent) noexcept {
    _h.promise().continuation = parent;
    _h.promise().root = parent.promise().root;
    _h.promise().startingInParent = true;
    // Runs the child up to its first suspension. If it finishes here, the flag stops the final
    // awaiter from resuming the parent, and the false returned below lets the parent continue.
    _h.resume();
    _h.promise().startingInParent = false;
    return !_h.done();
}
#endif

void WaitSeconds::await_suspend(Routine::Handle h) const {
    Engine& e = *Engine::Current();
    // Waiting 2 seconds at time 10 is due at 12; the current frame number goes along so that a
    // wait of 0 can still be held until the next frame.
    e.scheduler().ScheduleResume(h, e.clock().now() + seconds, e.clock().frame());
}

void NextFrame::await_suspend(Routine::Handle h) const {
    Engine& e = *Engine::Current();
    e.scheduler().ScheduleResume(h, e.clock().now(), e.clock().frame());
}

void EndOfFrame::await_suspend(Routine::Handle h) const { Engine::Current()->scheduler().ScheduleEndOfFrame(h); }

}  // namespace engine
