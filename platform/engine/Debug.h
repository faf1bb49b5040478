#pragma once

#include <exception>
#include <string_view>

#include "platform/engine/LogType.h"

namespace engine {

// The engine's log. Lines reach the hooks of Application: the main-thread hook only for lines written on
// the main thread, the threaded hook for every line, on the thread that wrote it.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& exception);
    static void Write(LogType type, std::string_view message, std::string stackTrace);
    // Stops in an attached debugger; does nothing otherwise.
    static void Break();
};

}  // namespace engine
