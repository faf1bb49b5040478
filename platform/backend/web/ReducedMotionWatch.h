#pragma once

namespace engine {

// Keeps Application::systemPrefersReducedMotion on the page's prefers-reduced-motion, now and as it
// changes. Once is enough; later calls do nothing.
void WatchReducedMotion();

}  // namespace engine
