/*
 * Copies the browser's reduced-motion preference into Application::systemPrefersReducedMotion,
 * once when watching starts and again at each change.
 */
#include "platform/backend/web/ReducedMotionWatch.h"

#include <emscripten/emscripten.h>

#include "platform/engine/Application.h"

extern "C" EMSCRIPTEN_KEEPALIVE void voxelsort_reduced_motion_changed(int reduce) {
    engine::Application::systemPrefersReducedMotion = reduce != 0;
}

namespace {

EM_JS(void, voxelsort_watch_reduced_motion, (), {
    const query = window.matchMedia('(prefers-reduced-motion: reduce)');
    const tell = () => _voxelsort_reduced_motion_changed(query.matches ? 1 : 0);
    query.addEventListener('change', tell);
    tell();
});

}  // namespace

namespace engine {

void WatchReducedMotion() {
    // The page's listener is never removed, so a later call, as from a second BrowserEvents, must
    // not add another.
    static bool watching = false;
    if (watching) return;
    watching = true;
    voxelsort_watch_reduced_motion();
}

}  // namespace engine
