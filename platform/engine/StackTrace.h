#pragma once

#include <string>

namespace engine {

// The calling thread's stack, one demangled frame a line, skipping `skip` frames of the caller's own.
std::string CaptureStackTrace(int skip = 1);

}  // namespace engine
