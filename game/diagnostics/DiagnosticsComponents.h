#pragma once

namespace game {

// Registers the on-screen console, frame-rate meter and limiter, debug panel and debug input components
// with their fields and bindable methods.
void RegisterDiagnosticsComponents();

}  // namespace game
