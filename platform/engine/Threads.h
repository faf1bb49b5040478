#pragma once

namespace engine {

// The browser build has one thread: pthreads need cross-origin isolation headers that common static
// hosts do not send. Work that runs on worker threads elsewhere runs on the main thread there, in slices.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

}  // namespace engine
