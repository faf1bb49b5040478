#pragma once

// Symmetric transfer (an await_suspend that returns the coroutine to run next) needs tail calls, which
// WebAssembly has only with -mtail-call; without them a routine resumes its child or parent directly.
#if defined(__wasm__) && !defined(__wasm_tail_call__)
#define VOXELSORT_SYMMETRIC_TRANSFER 0
#else
#define VOXELSORT_SYMMETRIC_TRANSFER 1
#endif

// The web toolchain's standard library only ships the experimental header.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
