#pragma once

namespace runner {

// Why a run stopped making frames. Every front end reports it the same way: the exit status is 0 for the
// first four and non-zero for Error, and stderr carries one "error: ..." line for each problem found.
enum class EndReason { ScriptDone, FramesReached, AutoplayDone, WindowClosed, Error };

}  // namespace runner
