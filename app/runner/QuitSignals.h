#pragma once

namespace runner {

// SIGINT and SIGTERM ask the run to quit as closing its window does, so the quit path (the last save
// included) runs before the program ends; a second signal ends it at once.
void QuitOnSignals();

}  // namespace runner
